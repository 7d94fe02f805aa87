#!/usr/bin/env python3
"""Writes data/hamlib/, the panel Rigmo fills in for a radio that Hamlib's
rigctld drives: the TS-2000 profile's layout (VFO A and B, S meter, bands,
modes, AF and RF gain, power, PTT, split) with command tables in rigctld's
protocol. Rigmo leaves out what a model lacks and names the model when it
writes the panel. Run it after the TS-2000 profile changes."""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent
SOURCE = ROOT.parent / "profiles" / "ts2000"
TITLE = "Hamlib radio"   # replaced by the model's maker and name

# Hamlib's tokens for the TS-2000 panel's mode buttons.
MODES = [(230, "LSB"), (231, "USB"), (232, "CW"), (233, "FM"), (234, "AM"),
         (235, "RTTY"), (236, "CWR"), (237, "RTTYR")]
# The adapter's mode numbers: 1 USB, 2 LSB, 3 CW, 4 CWR, 5 AM, 6 FM, 7 WFM,
# 8 RTTY, 9 RTTYR, 10 PKTUSB, 11 PKTLSB, 12 PKTFM.
MODE_RULE = "MD=2[000;231;230;232;236;234;233;000;235;237;231;230;233]"
CAPTIONS = {"FSK": "RTTY", "FSK-R": "RTTY-R"}

SEND = [
    ("FA READ", ";f"), ("FB READ", ";i"),
    ("FA SET", ";F,0[0],11[100]"), ("FB SET", ";I,0[0],11[101]"),
    ("MD READ", ";m"),
    ("LSB", ";M,0[0],LSB,0[0],0"), ("USB", ";M,0[0],USB,0[0],0"),
    ("CW", ";M,0[0],CW,0[0],0"), ("FM", ";M,0[0],FM,0[0],0"),
    ("AM", ";M,0[0],AM,0[0],0"), ("RTTY", ";M,0[0],RTTY,0[0],0"),
    ("CW-R", ";M,0[0],CWR,0[0],0"), ("RTTY-R", ";M,0[0],RTTYR,0[0],0"),
    ("SM READ", ";l,0[0],STRENGTH"),
    ("AG READ", ";l,0[0],AF"), ("AF SET", ";L,0[0],AF,0[0],3[300]"),
    ("RG READ", ";l,0[0],RF"), ("RF SET", ";L,0[0],RF,0[0],3[301]"),
    ("PC READ", ";l,0[0],RFPOWER"), ("PC SET", ";L,0[0],RFPOWER,0[0],3[304]"),
    ("TX READ", ";t"), ("TX", ";T,0[0],1"), ("RX", ";T,0[0],0"),
    ("SPLIT READ", ";s"), ("SPLIT ON", ";S,0[0],1,0[0],VFOB"), ("SPLIT OFF", ";S,0[0],0,0[0],VFOA"),
]
BANDS = [("1.8", 1810000), ("3.5", 3530000), ("7", 7050000), ("10", 10120000), ("14", 14100000),
         ("18", 18100000), ("21", 21150000), ("24", 24900000), ("28", 28500000), ("50", 50150000),
         ("144", 145000000), ("430", 433000000)]
RECEIVE = ["FA=11[100d]", "FB=11[101d]", MODE_RULE, "SM=3[320d]", "AG=3[300d]", "RG=3[301d]",
           "PC=3[304d]", "TX=1[241]", "SP=1[242]"]
STARTUP = ["FA READ", "FB READ", "MD READ", "AG READ", "RG READ", "PC READ", "TX READ", "SPLIT READ"]
PERIODIC = ["FA READ", "SM READ", "MD READ", "TX READ", "FB READ"]
# Parts that only talk the TS-2000's own commands.
DROPPED = {240, 252, 253, 302, 303}


def write(path, lines):
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode("utf-8"))


def parts(source):
    out = []
    for line in source.read_text(encoding="utf-8").splitlines():
        number = int(line.split(",", 1)[0])
        if number in DROPPED:
            continue
        line = line.replace("Kenwood TS-2000", TITLE)
        for old, new in CAPTIONS.items():
            line = re.sub(r"(?<=,)%s(?=,)" % re.escape(old), new, line)
        # The power level takes the place of the TS-2000's filter displays.
        if number in (254, 304):
            line = line.replace(",710,220,", ",558,220,").replace(",710,240,", ",558,240,")
        # Levels in percent, as the adapter reads and sends them.
        if number in (300, 301, 304):
            line = re.sub(r",\d+,\d+,(\"[A-Z]+ SET\",\"[A-Z]+ SET\"),\d+$", r",0,100,\1,5", line)
        out.append(line)
    return out


def settings(source):
    out = []
    skip = False
    for line in source.read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            skip = line in ("[Initial]", "[SKED Send]", "[Rigctld]")
            if skip:
                continue
        if skip:
            continue
        if line.startswith("name="):
            line = "name=" + TITLE
        if line.startswith("Terminator="):
            line = "Terminator=LF"
        # STRENGTH is the receiver's: no power scale while transmitting.
        if line.startswith(("TransmitButton=", "Meter320Transmit=")):
            continue
        out.append(line)
    out.append("[Initial]")
    out += ["SendIniList%d=%s" % (i, t) for i, t in enumerate(STARTUP)]
    out.append("[SKED Send]")
    out.append("Period=250")
    out += ["Send Command%d=%s" % (i, t) for i, t in enumerate(PERIODIC)]
    out += [
        "[Rigctld]", "Enabled=1", "Address=127.0.0.1", "Port=4532", "FreqDial=100", "VfoBDial=101",
        "ModeButtons=" + ",".join("%s:%d" % (t, n) for n, t in MODES) + ",PKTUSB:231,PKTLSB:230",
        "PttButton=241", "StrengthMeter=320", "SplitButton=242", "SwapButton=0",
        "Levels=AF:300:0:100,RF:301:0:100,RFPOWER:304:0:100",
        "ConfirmQuery=", "RefusalReply=", "VerdictReply=RPRT", "IdleTimeout=60",
        "[Hamlib]", "Model=0",
    ]
    return out


def main():
    write(ROOT / "SC_Rigmo.SCM", ["TITLE=Send Command List"] + ["%s=%s" % e for e in SEND]
          + ["BAND %s=;F,0[0],%011d" % b for b in BANDS])
    write(ROOT / "RC_Rigmo.RCM", ["TITLE=Receive Command List"] + RECEIVE)
    for name in ("DialParts.DEF", "Serial1.INI"):
        (ROOT / name).write_bytes((SOURCE / name).read_bytes())
    write(ROOT / "MyParts.DEF", parts(SOURCE / "MyParts.DEF"))
    write(ROOT / "en" / "MyParts.DEF", parts(SOURCE / "en" / "MyParts.DEF"))
    write(ROOT / "rigmo.ini", settings(SOURCE / "rigmo.ini"))
    write(ROOT / "en" / "rigmo.ini", settings(SOURCE / "en" / "rigmo.ini"))


if __name__ == "__main__":
    main()
