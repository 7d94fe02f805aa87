#!/usr/bin/env python3
"""Writes the rig profiles under data/profiles/<id>/ from the radios' facts in radios.json.

The profiles are data kept as files; run this after changing a radio's facts
or the layout, and commit what it writes. Every panel is laid out on the same
grid as the demo's, so the parts and the tables stay comparable.

  make-profiles.py            writes the profiles beside this script
  make-profiles.py FOLDER     writes them into FOLDER
  make-profiles.py --check    writes them into a temporary folder and names
                              every file that differs from the committed ones
"""
import filecmp
import json
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DEMO = os.path.join(HERE, '..')

# --- the radios -----------------------------------------------------------

FACTS = os.path.join(HERE, 'radios.json')

# The band buttons a profile gets: those its radio tunes.
BANDS = [('1.8', 1810000), ('3.5', 3530000), ('7', 7050000), ('10', 10120000), ('14', 14100000),
         ('18', 18100000), ('21', 21150000), ('24', 24900000), ('28', 28500000), ('50', 50150000),
         ('144', 145000000), ('430', 433000000)]

# The edges of each band (Hz) for the band buttons' stacks: a frequency
# between them is kept in that band's registers.
BAND_EDGES = {'1.8': (1800000, 2000000), '3.5': (3500000, 4000000), '7': (7000000, 7300000),
              '10': (10100000, 10150000), '14': (14000000, 14350000), '18': (18068000, 18168000),
              '21': (21000000, 21450000), '24': (24890000, 24990000), '28': (28000000, 29700000),
              '50': (50000000, 54000000), '144': (144000000, 148000000), '430': (430000000, 440000000)}

# The S meter's calibration by its full scale: the reading where the radio's
# own meter shows S9 (the radios' CAT references: a Kenwood's SM is 0-30
# with S9 at 15, the TS-890's 0-70 with S9 at 35, a Yaesu's 0-255 with S9 at
# 130, an Elecraft K3's 0-15 with S9 at 6; the K4's 0-42 is given the K3's
# share, which its reference does not confirm). S1 to S9 lie evenly below it and
# +20, +40, +60 dB evenly above it up to the full scale.
S9_AT = {30: 15, 70: 35, 255: 130, 15: 6, 42: 17}
S9_SOURCE = {30: ('the SM reading is 0-30 with S9 at 15', 'SM の値は 0～30 で S9 が 15'),
             70: ('the SM reading is 0-70 with S9 at 35', 'SM の値は 0～70 で S9 が 35'),
             255: ('the SM reading is 0-255 with S9 at 130', 'SM の値は 0～255 で S9 が 130'),
             15: ('the SM reading is 0-15 with S9 at 6', 'SM の値は 0～15 で S9 が 6'),
             42: ('the SM reading is 0-42; S9 is put at 17, the K3\'s share of the scale (not confirmed)',
                  'SM の値は 0～42。S9 は K3 と同じ割合の 17 としています (未確認)')}
# The transmit meters' scales by caption and full scale. The SWR points are
# the usual ones of the radios' bar meters (1, 1.5, 2, 3, and the top as
# infinite); power is marked at half and full scale of a 100 W radio.
TX_SCALES = {('SWR', 30): '0:1,4:1.5,8:2,12:3,30:∞', ('SWR', 255): '0:1,52:1.5,89:2,126:3,255:∞',
             ('PO', 255): '0:0,128:50W,255:100W', ('PWR', 12): '0:0,6:50%,12:100%'}


def s_meter_scale(full):
    s9 = S9_AT[full]
    points = [(round(s9 * u / 9), f'S{u}') for u in (1, 3, 5, 7, 9)]
    points += [(round(s9 + (full - s9) * k / 3), f'+{20 * k}') for k in (1, 2, 3)]
    return ','.join(f'{raw}:{label}' for raw, label in points)


def meter_scale_keys(r):
    """[MeterScales]: the S meter's calibration (and, where the S meter reads
    power while transmitting, the power scale then) and the transmit meters'."""
    full = r['meter_max']
    lines = ['[MeterScales]', 'TransmitButton=241', f'Meter320={s_meter_scale(full)}']
    if not r['meter_zero_tx']:
        lines.append(f'Meter320Transmit=0:0,{full // 2}:50W,{full}:100W')
    for caption, _, tx_full in r['tx_meters']:
        n = 322 if caption == 'SWR' else 321
        lines.append(f'Meter{n}={TX_SCALES[(caption, tx_full)]}')
    return lines


# Hamlib's RFPOWER is a fraction of the radio's full power: the power display
# shows watts, and 100 W is full power (0 W is the bottom of the scale even
# where the radio goes no lower than 5 W). AF and RF gain run over the
# display's range unless a radio says otherwise.
HAMLIB_POWER = {'RFPOWER': (0, 100)}

# What each way of switching split sends: on, off, and the read with its rule.
SPLIT_COMMANDS = {
    # Split is receiving on VFO A and transmitting on VFO B: FT1 alone would
    # leave the receiver wherever it was.
    'receive-transmit-vfo': (('FR,0,;FT,1,;', 'FT,0,;'), None),
    'elecraft-vfo': (('FT,1,;', 'FT,0,;'), None),
    'vfo-mode-qrp': (('FT,2,;', 'FT,0,;'), None),
    'transmit-vfo-two-three': (('FT,3,;', 'FT,2,;'), ('FT,,;', '1[242]')),
    'split-command': (('ST,1,;', 'ST,0,;'), ('ST,,;', '1[242]')),
}

PTT_COMMANDS = {
    'kenwood': (('TX,,;', 'RX,,;'), None),
    'yaesu': (('TX,1,;', 'TX,0,;'), ('TX,,;', 'TX', '1[241]')),
}

# The transmit meters a panel shows for each kind of meter command: the
# meters (caption, read, full scale), the rule that cuts the answer, and the
# start-up selection where the radio needs one.
TRANSMIT_METERS = {
    'none': dict(tx_meters=[]),
    'kenwood-select': dict(tx_meters=[('SWR', 'RM,,;', 30)],
                           tx_meter_rule='1[000;322d;000;000;000;000;000;000;000;000],4',
                           extra_start=['RM SWR'], extra_send=[('RM SWR', 'RM,1,;')]),
    'yaesu-read': dict(tx_meters=[('PO', 'RM,5,;', 255), ('SWR', 'RM,6,;', 255)],
                       tx_meter_rule='1[000;000;000;000;000;321d;322d;000;000;000],3'),
    'elecraft-bargraph': dict(tx_meters=[('PWR', 'BG,,;', 12)], tx_meter_rule='2[321d]'),
}

INFORMATION_RULES = {'kenwood': '11,15,1[241],{modes},2,1[242]', 'elecraft': '11,15,1[241],{modes},2,1[242]',
                     'yaesu': '19,{modes}'}


def load_radios(path=FACTS):
    """Every radio of the facts file, each with its family's keys under its own."""
    with open(path, encoding='utf-8') as f:
        facts = json.load(f)
    radios = []
    for radio in facts['radios']:
        merged = dict(facts['families'].get(radio.get('family', ''), {}))
        merged.update(radio)
        radios.append(merged)
    return radios


def level(f, name, part):
    """A level command's read, set, reply rule and range, or None when the radio has none."""
    l = next((l for l in f['levels'] if l['name'] == name), None)
    if l is None:
        return None
    receiver = '0' if l.get('receiver_digit') else ''
    sign = l.get('sign', '')
    prefix = ''.join(field + ',' for field in (receiver, sign) if field)
    skip = len(receiver) + len(sign)
    rule = (f'{skip},' if skip else '') + f"{l['digits']}[{part}d]"
    return (f'{name},{receiver},;', f"{name},{prefix}{l['digits']}[{part}],;", rule, l['low'], l['high'])


def command(text):
    """A fixed command as send-table fields ("AB2" is "AB,2,;"); None for none."""
    return f'{text[:2]},{text[2:]},;' if text else None


def profile(f):
    """What the panel writer needs of a radio, derived from its facts."""
    panel = f.get('panel', {})
    receiver = '0' if f['mode_receiver_digit'] else ''
    meter = f['meter']
    meter_receiver = meter['prefix'][2:]
    ai = next((a['value'] for a in f['auto_info'] if a.get('single')), None)
    tuning = f['tuning']
    split, split_read = SPLIT_COMMANDS[f['split']]
    tx, tx_read = PTT_COMMANDS[f['ptt']]
    if 'tx_read' in panel:
        tx_read = tuple(panel['tx_read'])
    r = dict(id=f['id'], family=f['family'], maker=f['maker'], model=f['model'], also=f['also'],
             note=f['note'], note_ja=f['note_ja'], rate=f['serial']['rate'], stop_bits=f['serial']['stop_bits'],
             flow=f['serial']['flow'], digits=f['frequency_digits'], mode_set=f'MD,{receiver}{{}},;',
             mode_read=f'MD,{receiver},;', mode_rule='1,1' if receiver else '1',
             meter_read=f'SM,{meter_receiver},;',
             meter_rule=('1,' if meter_receiver else '') + f"{meter['digits']}[320d]", meter_max=meter['full_scale'],
             meter_zero_tx=meter['zero_while_transmitting'],
             af=level(f, 'AG', 300), rf=level(f, 'RG', 301), pc=level(f, 'PC', 304), tx=tx, tx_read=tx_read,
             split=split, split_read=split_read, ai=(f'AI,{ai},;', 'AI,0,;') if ai else None,
             swap=command(f['swap']), copy=command(f['copy']),
             info=panel.get('info_rule', INFORMATION_RULES[f['information']]), extra_start=[],
             sources=' '.join(f.get('sources', [])),
             dial=(min(low for low, _ in tuning), max(high for _, high in tuning)),
             bands=[b for b in BANDS if any(low <= b[1] <= high for low, high in tuning)],
             modes=[tuple(m) for m in f['mode_buttons']],
             rigctld_scale=dict(HAMLIB_POWER, **{k: tuple(v) for k, v in panel.get('rigctld_scale', {}).items()}))
    r.update(TRANSMIT_METERS[f['transmit_meter']])
    if 'rf_label' in panel:
        r['rf_label'] = tuple(panel['rf_label'])
    if f['echoes_refusal']:
        # A refusal echoes the command before its "?".
        r['refusal'] = '*?'
    return r


# --- panel lines ----------------------------------------------------------


def quote(field):
    s = str(field)
    if s == '' or not any(c in s for c in ' ",') and all(ord(c) > 32 for c in s):
        return s
    return '"' + s.replace('"', '""') + '"'


def split_line(text):
    """The fields of a comma-text line, quotes taken off."""
    fields, field, quoted, i = [], '', False, 0
    while i < len(text):
        c = text[i]
        if quoted:
            if c == '"' and text[i + 1:i + 2] == '"':
                field += '"'
                i += 1
            elif c == '"':
                quoted = False
            else:
                field += c
        elif c == '"':
            quoted = True
        elif c == ',':
            fields.append(field)
            field = ''
        else:
            field += c
        i += 1
    fields.append(field)
    return fields


def line(fields):
    return ','.join(quote(f) for f in fields)


FONT = 'Tahoma'
GRAD = [7105644, 4210752]


def panel0(width, height):
    return [0, 'panel0', 1, 1, 0, 0, width, height, 0, 2, 0, 0, 7105644, 4210752, 3026478, FONT, 1, 3026478, 9, 1,
            16777215, 12632256, 3026478, FONT, 1, 3026478, 9, 1, '', 0, 0, '', '', '', '', 'Panel0', '', 0, 10, 0, 1,
            1, 0, '', 0, 0, 0, 0]


def frame(n, x, y, w, h, name):
    return [n, f'Parts{n}', 1, 1, x, y, w, h, 0, 3, 0, 0, 7105644, 4210752, 3815994, FONT, 1, 16777215, 9, 1, 3815994,
            3815994, 3815994, FONT, 1, 0, 9, 1, name, 0, 0, '', '', '', '', '', '', 0, 10, 0, 1, 1, 0, '', 0, 0, 0, 0]


def label(n, x, y, w, h, text, size=9, colour=12632256, back=3815994):
    return [n, f'Parts{n}', 1, 1, x, y, w, h, 0, 2, 0, 0, 7105644, 4210752, back, FONT, 1, colour, size, 1, back, back,
            back, FONT, 1, colour, size, 1, text, 0, 0, '', '', '', '', text, '', 0, 10, 0, 1, 1, 0, '', 0, 0, 0, 0]


def button(n, x, y, w, h, name, on_cmd, caption, group=0, size=9):
    return [n, f'Parts{n}', 1, 1, x, y, w, h, 1 if group else 0, 0, 0, 1, 7105644, 4210752, 4210752, FONT, 1,
            16777215, size, 1, 6344959, 28864, 12632256, FONT, 1, 0, size, 1, name, 1, group, on_cmd, '', caption, '',
            caption, '', 0, 10, 0, 1, 1, 0, '', 0, 0, 0, 0]


def toggle(n, x, y, w, h, name, on_cmd, off_cmd, on_text, off_text, red=False):
    on = [6316287, 160, 12632256, FONT, 1, 16777215] if red else [6344959, 28864, 12632256, FONT, 1, 0]
    return [n, f'Parts{n}', 1, 1, x, y, w, h, 1, 0, 0, 1, 7105644, 4210752, 4210752, FONT, 1, 16777215, 9, 1] + on + \
        [9, 1, name, 1, 0, on_cmd, off_cmd, on_text, '', off_text, '', 1, 10, 0, 1, 1, 0, '', 0, 0, 0, 0]


def dial(n, x, y, w, h, size, command):
    return [n, f'Parts{n}', 1, 1, x, y, w, h, 1, 0, 0, 7105644, 4210752, 0, 10, 0, 0, 0, 0, '', 0, 1, 7105644, 4210752,
            4210752, FONT, 1, 4245759, size, 0, '+', FONT, 1, 16777215, 6, 1, '-', FONT, 1, 16777215, 6, 1, '.', FONT, 1,
            12632256, size, 0, 'MHz', FONT, 1, 16777215, size // 3, 0, command, 0, 0, 0, 0]


def display(n, x, y, low, high, command, step):
    return [n, f'Parts{n}', 1, 0, x, y, 72, 26, 2105376, FONT, 1, 4245759, 11, 1, 0, 0, 0, 0, low, high, command,
            command, step]


def meter(n, x, y, w, h, full, caption, size=10):
    return [n, f'Parts{n}', 1, 0, x, y, w, h, 3815994, FONT, 1, 12632256, size, 1, 0, 0, 0, 0, 50, 30, 15, full, 65280,
            65535, 111614, 255, caption]


TEXTS = {
    'ja': dict(band='バンド', mode='モード', af='AF ゲイン', rf='RF ゲイン', pc='送信出力', hint='ホイールまたは矢印で変更します',
               tx_on='送信中', tx_off='受信', txname='送受信', ai='オートインフォメーション', split='スプリット',
               split_on='スプリット', split_off='スプリット', swap='A/B 入替', copy='A=B', frames=('バンド枠', 'モード枠', 'レベル枠', 'メーター枠', '送信メーター枠'),
               txmeter='送信メーター'),
    'en': dict(band='Band', mode='Mode', af='AF gain', rf='RF gain', pc='Power', hint='Change with the wheel or the arrow keys',
               tx_on='TX', tx_off='RX', txname='TX/RX', ai='Auto information', split='Split', split_on='SPLIT',
               split_off='SPLIT', swap='A/B', copy='A=B', frames=('Band frame', 'Mode frame', 'Level frame', 'Meter frame', 'TX meter frame'),
               txmeter='TX meters'),
}

WIDTH = 800


def height(r):
    """Room for the row of transmit meters only where the radio has them."""
    return 340 if r['tx_meters'] else 300


def panel(r, lang):
    t = TEXTS[lang]
    title = f"{r['maker']} {r['model']}"
    out = [panel0(WIDTH, height(r))]
    out.append(dial(100, 10, 52, 380, 90, 38, 'FA SET'))
    out.append(dial(101, 400, 52, 300, 70, 27, 'FB SET'))
    out.append(frame(200, 400, 128, 390, 82, t['frames'][0]))
    out.append(frame(201, 10, 186, 380, 58, t['frames'][1]))
    levels = [k for k in ('af', 'rf', 'pc') if r[k]]
    if levels:
        out.append(frame(202, 400, 216, 390, 74, t['frames'][2]))
    out.append(frame(203, 10, 148, 380, 34, t['frames'][3]))
    out.append(label(204, 10, 6, 520, 22, title, size=11, colour=16777215, back=3026478))
    out.append(label(205, 10, 32, 80, 18, 'VFO A', back=3026478))
    out.append(label(206, 400, 32, 80, 18, 'VFO B', back=3026478))
    out.append(label(207, 406, 131, 120, 16, t['band']))
    out.append(label(208, 16, 189, 120, 16, t['mode']))
    if r['tx_meters']:
        out.append(frame(209, 10, 288, 380, 46, t['frames'][4]))
    for i, (caption, hz) in enumerate(r['bands']):
        row, col = divmod(i, 6)
        # A band in GHz would not fit the button in MHz.
        text = f'{caption} MHz' if len(caption) < 4 else f'{int(caption) / 1000:g} GHz'
        out.append(button(210 + i, 406 + 63 * col, 150 + 28 * row, 60, 24, text, f'BAND {caption}', text))
    mode_width = r.get('mode_width', 44)
    for i, (caption, code, _) in enumerate(r['modes']):
        # Six letters need the smaller font to fit the narrow buttons.
        out.append(button(230 + i, 16 + (mode_width + 2) * i, 210, mode_width, 26, caption, caption, caption, group=2,
                          size=8 if len(caption) <= 5 else 7))
    if r['ai']:
        out.append(toggle(240, 710, 52, 80, 30, t['ai'], 'AI ON', 'AI OFF', 'AI ON', 'AI OFF'))
    out.append(toggle(241, 710, 90, 80, 30, t['txname'], 'TX', 'RX', t['tx_on'], t['tx_off'], red=True))
    out.append(toggle(242, 10, 252, 80, 30, t['split'], 'SPLIT ON', 'SPLIT OFF', t['split_on'], t['split_off']))
    x = 96
    if r['swap']:
        out.append(button(243, x, 252, 80, 30, t['swap'], 'SWAP', t['swap']))
        x += 86
    if r['copy']:
        out.append(button(244, x, 252, 80, 30, t['copy'], 'COPY A TO B', t['copy']))
    col = 406
    rf_text = r['rf_label'][0 if lang == 'ja' else 1] if r.get('rf_label') else t['rf']
    for n, key, text, command, step in ((300, 'af', t['af'], 'AF SET', 5), (301, 'rf', rf_text, 'RF SET', 5),
                                        (304, 'pc', t['pc'], 'PC SET', 5)):
        if r[key]:
            out.append(label(250 + (n - 300), col, 220, 72, 16, text))
            out.append(display(n, col, 240, r[key][3], r[key][4], command, step))
            col += 76
    if levels:
        out.append(label(255, 406, 270, 378, 16, t['hint'], size=8))
    out.append(meter(320, 14, 152, 372, 26, r['meter_max'], 'S'))
    if r['tx_meters']:
        width = (372 - 4 * (len(r['tx_meters']) - 1)) // len(r['tx_meters'])
        for i, (caption, _, full) in enumerate(r['tx_meters']):
            n = 322 if caption == 'SWR' else 321
            out.append(meter(n, 14 + (width + 4) * i, 302, width, 26, full, caption, size=7))
    return out


# --- tables -----------------------------------------------------------------


def frequency_digits(r, hz):
    return str(hz).zfill(r['digits'])


def send_table(r):
    d = r['digits']
    e = [('ID READ', 'ID,,;')]
    if r['ai']:
        e += [('AI READ', 'AI,,;'), ('AI ON', r['ai'][0]), ('AI OFF', r['ai'][1])]
    e += [('FA READ', 'FA,,;'), ('FB READ', 'FB,,;'), ('FA SET', f'FA,{d}[100],;'), ('FB SET', f'FB,{d}[101],;'),
          ('IF READ', 'IF,,;'), ('MD READ', r['mode_read'])]
    e += [(caption, r['mode_set'].format(code)) for caption, code, _ in r['modes']]
    e += [('SM READ', r['meter_read'])]
    for key, read, set_ in (('af', 'AG READ', 'AF SET'), ('rf', 'RG READ', 'RF SET'), ('pc', 'PC READ', 'PC SET')):
        if r[key]:
            e += [(read, r[key][0]), (set_, r[key][1])]
    e += [('TX', r['tx'][0]), ('RX', r['tx'][1])]
    if r['tx_read']:
        e += [('TX READ', r['tx_read'][0])]
    e += [('SPLIT ON', r['split'][0]), ('SPLIT OFF', r['split'][1])]
    if r['split_read']:
        e += [('SPLIT READ', r['split_read'][0])]
    if r['swap']:
        e += [('SWAP', r['swap'])]
    if r['copy']:
        e += [('COPY A TO B', r['copy'])]
    for caption, command, _ in r['tx_meters']:
        e += [(f'{caption} READ', command)]
    e += r.get('extra_send', [])
    e += [(f'BAND {caption}', f'FA,{frequency_digits(r, hz)},;') for caption, hz in r['bands']]
    return ['TITLE=Send Command List'] + [f'{k}={v}' for k, v in e]


def mode_number(code):
    """A mode code as the selector counts it: '0'..'9', then 'A' is 10."""
    return int(code) if code.isdigit() else ord(code) - ord('A') + 10


def mode_selector(r):
    targets = ['000'] * max([10] + [mode_number(code) + 1 for _, code, _ in r['modes']])
    for i, (_, code, _) in enumerate(r['modes']):
        targets[mode_number(code)] = str(230 + i)
    return '1[' + ';'.join(targets) + ']'


def receive_table(r):
    d = r['digits']
    e = [('FA', f'{d}[100d]'), ('FB', f'{d}[101d]'), ('MD', (r['mode_rule'] + ',' if r['mode_rule'] != '1' else '') +
                                                    mode_selector(r)),
         ('SM', r['meter_rule'])]
    if r['mode_rule'] == '1':
        e[2] = ('MD', mode_selector(r))
    else:
        e[2] = ('MD', r['mode_rule'].split(',')[0] + ',' + mode_selector(r))
    for key, head in (('af', 'AG'), ('rf', 'RG'), ('pc', 'PC')):
        if r[key]:
            e.append((head, r[key][2]))
    if r['ai']:
        e.append(('AI', '1[240]'))
    if r['tx_read']:
        e.append((r['tx_read'][1], r['tx_read'][2]))
    if r['split_read']:
        e.append((r['split_read'][0][:2], r['split_read'][1]))
    if r['tx_meters']:
        e.append((r['tx_meters'][0][1][:2], r['tx_meter_rule']))
    if r['info'] is not None:
        e.append(('IF', r['info'].format(modes=mode_selector(r))))
    return ['TITLE=Receive Command List'] + [f'{k}={v}' for k, v in e]


def rigmo_ini(r):
    """A text panel's settings."""
    start = ['ID READ'] + (['AI READ'] if r['ai'] else []) + ['FA READ', 'FB READ', 'MD READ']
    start += [t for k, t in (('af', 'AG READ'), ('rf', 'RG READ'), ('pc', 'PC READ')) if r[k]]
    start += r['extra_start'] + (['SPLIT READ'] if r['split_read'] else []) + (['TX READ'] if r['tx_read'] else [])
    information = ['IF READ'] if r['info'] is not None else []
    start += information
    poll = ['FA READ', 'SM READ'] + information + ['FB READ']
    if r['family'] == 'yaesu':
        poll += ['MD READ', 'TX READ', 'SPLIT READ']
    elif r['info'] is None:
        # Without an information reply the mode and the transmitter come from their own reads.
        poll += ['MD READ'] + (['TX READ'] if r['tx_read'] else [])
    # Every radio answers ID; and it changes nothing, so it is the query that
    # tells a set was taken.
    answers = ['ConfirmQuery=ID;']
    if r.get('refusal', '?') != '?':
        answers.append(f"RefusalReply={r['refusal']}")
    return panel_ini(r, start, poll, [], answers, BAND_EDGES, meter_scale_keys(r))


def panel_ini(r, start, poll, protocol, answers, band_edges, meter_keys):
    """The settings every profile's panel has: start and poll lists, the
    protocol's [Parameter] keys, rigctld's mapping with how the radio answers
    a set, the band stacks on these band edges, and the meters' scales."""
    poll = poll + [f'{c} READ' for c, _, _ in r['tx_meters']]
    modes = ','.join(f'{rig}:{230 + i}' for i, (_, _, rig) in enumerate(r['modes']) if rig)
    # The link's badge in the free strip beside the title, clear of every part.
    lines = ['[Machine]', f"name={r['maker']} {r['model']}", '[Window]', f'Main_Width={WIDTH + 16}',
             f'Main_Height={height(r)}', '[LinkIndicator]', 'Left=640', 'Top=6', '[Files]',
             'PartsFile=MyParts.DEF', 'DialPartsFile=DialParts.DEF', 'SendCommand=SC_Rigmo.SCM',
             'ReceiveCommand=RC_Rigmo.RCM', '[Parameter]', 'CommandLength=2', 'Terminator=;'] + protocol
    lines += ['[Initial]'] + [f'SendIniList{i}={t}' for i, t in enumerate(start)]
    lines += ['[SKED Send]', 'Period=250'] + [f'Send Command{i}={t}' for i, t in enumerate(poll)]
    lines += ['[Rigctld]', 'Enabled=1', 'Address=127.0.0.1', 'Port=4532', 'FreqDial=100', f'ModeButtons={modes}',
              'PttButton=241', 'StrengthMeter=320', 'VfoBDial=101', 'SplitButton=242',
              f"SwapButton={243 if r['swap'] else 0}"]
    levels = rigctld_levels(r)
    if levels:
        lines.append(f'Levels={levels}')
    lines += answers
    # A new home turns the wheel as the arrow keys do: up raises.
    lines += ['[UpDownInv]', 'Mouse=1']
    lines += band_stack_keys(r, band_edges)
    lines += meter_keys
    return lines


def band_stack_keys(r, edges):
    """Which band button is which band, and the mode buttons whose lit one a register keeps."""
    bands = ','.join(f'{210 + i}:{edges[caption][0]}-{edges[caption][1]}'
                     for i, (caption, _) in enumerate(r['bands']))
    modes = ','.join(str(230 + i) for i in range(len(r['modes'])))
    return ['[BandStack]', 'Dial=100', f'Bands={bands}', f'ModeButtons={modes}']


def rigctld_levels(r):
    """The gain and power displays as Hamlib levels, each on the radio's own scale."""
    out = []
    for token, key, part in (('AF', 'af', 300), ('RF', 'rf', 301), ('RFPOWER', 'pc', 304)):
        if r[key]:
            low, high = r.get('rigctld_scale', {}).get(token, r[key][3:5])
            out.append(f'{token}:{part}:{low}:{high}')
    return ','.join(out)


def serial_ini(r):
    return ['[SerialPort]', 'Port=/dev/ttyUSB0', f"BaudRate={r['rate']}", 'ByteSize=8', 'ParityBit=NONE',
            f"StopBit={r['stop_bits']}", f"FlowControl={r['flow']}"]


def profile_ini(r, s9_note=None, protocol=()):
    """The profile chooser's facts of a radio: the S meter note (the text
    panel's from its reading's scale) and the protocol's keys after them."""
    s9 = s9_note or S9_SOURCE[r['meter_max']]
    return ['[Profile]', f"Maker={r['maker']}", f"Model={r['model']}", f"AlsoFits={r['also']}", f"BitRate={r['rate']}",
            f"StopBits={r['stop_bits']}", f"FlowControl={r['flow']}", f"Note={r['note']}. S meter: {s9[0]}",
            f"Note_ja={r['note_ja']}。S メーター: {s9[1]}"] + ([f"Sources={r['sources']}"] if r.get('sources') else []) + \
        list(protocol)


def dial_parts(r):
    low, high = r['dial']
    return [f'{n},3,{low // 10},{high // 10},1' for n in (100, 101, 102, 103)]


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='') as f:
        f.write(''.join(l + '\r\n' for l in lines))


def write_radio(r, out, send, receive, ini, about):
    """A grid profile's folder: the panel in both languages, the tables and the settings."""
    folder = os.path.join(out, r['id'])
    write(os.path.join(folder, 'MyParts.DEF'), [line(p) for p in panel(r, 'ja')])
    write(os.path.join(folder, 'en', 'MyParts.DEF'), [line(p) for p in panel(r, 'en')])
    write(os.path.join(folder, 'DialParts.DEF'), dial_parts(r))
    write(os.path.join(folder, 'SC_Rigmo.SCM'), send)
    write(os.path.join(folder, 'RC_Rigmo.RCM'), receive)
    write(os.path.join(folder, 'Serial1.INI'), serial_ini(r))
    write(os.path.join(folder, 'rigmo.ini'), ini)
    write(os.path.join(folder, 'en', 'rigmo.ini'), ini)
    write(os.path.join(folder, 'profile.ini'), about)


# --- the TS-2000: the demo's panel as the real radio's ------------------------

def read_lines(path):
    with open(path, encoding='utf-8', newline='') as f:
        return f.read().replace('\r\n', '\n').rstrip('\n').split('\n')


def rigctld_keys(ini, values):
    """The [Rigctld] section with the keys given set in place (None: taken out), the others kept."""
    out, section, seen = [], '', set()
    for l in ini:
        if l.startswith('['):
            section = l
        key = l.split('=', 1)[0]
        if section == '[Rigctld]' and key in values:
            seen.add(key)
            if values[key] is not None:
                out.append(f'{key}={values[key]}')
            continue
        out.append(l)
    missing = [f'{k}={v}' for k, v in values.items() if k not in seen and v is not None]
    at = out.index('[Rigctld]') + 1
    while at < len(out) and not out[at].startswith('['):
        at += 1
    return out[:at] + missing + out[at:]


def write_demo_radio(r, out):
    folder = os.path.join(out, r['id'])
    name = f"{r['maker']} {r['model']}"
    parts = read_lines(os.path.join(DEMO, 'MyParts.DEF'))
    ja, en = [], []
    english = {'バンド枠': 'Band frame', 'モード枠': 'Mode frame', 'レベル枠': 'Level frame', 'メーター枠': 'Meter frame',
               'バンド': 'Band', 'モード': 'Mode', 'オートインフォメーション': 'Auto information', '送受信': 'TX/RX',
               '送信中': 'TX', '受信': 'RX', 'AF ゲイン': 'AF gain', 'RF ゲイン': 'RF gain', 'ローカット': 'Low cut',
               'ハイカット': 'High cut', '送信出力': 'Power', 'ホイールまたは矢印で変更します': 'Change with the wheel or the arrow keys'}
    for l in parts:
        if l.startswith('204,'):
            l = l.replace('Rigmo デモ  TS-2000 (シミュレータ)', name)
        ja.append(l)
        en.append(line(english.get(f, f) for f in split_line(l)) if l.startswith('2') else l)
    split_ja = line(toggle(242, 10, 252, 80, 30, 'スプリット', 'SPLIT ON', 'SPLIT OFF', 'スプリット', 'スプリット'))
    split_en = line(toggle(242, 10, 252, 80, 30, 'Split', 'SPLIT ON', 'SPLIT OFF', 'SPLIT', 'SPLIT'))
    at = next(i for i, l in enumerate(ja) if l.startswith('250,'))
    ja.insert(at, split_ja)
    en.insert(at, split_en)
    write(os.path.join(folder, 'MyParts.DEF'), ja)
    write(os.path.join(folder, 'en', 'MyParts.DEF'), en)
    write(os.path.join(folder, 'DialParts.DEF'), ['100,3,3000,129999999,1', '101,3,3000,129999999,1',
                                                  '102,1,3000,129999999,1', '103,1,3000,129999999,1'])
    send = read_lines(os.path.join(DEMO, 'SC_Rigmo.SCM'))
    at = next(i for i, l in enumerate(send) if l.startswith('BAND '))
    send[at:at] = [f"SPLIT ON={r['split'][0]}", f"SPLIT OFF={r['split'][1]}"]
    write(os.path.join(folder, 'SC_Rigmo.SCM'), send)
    receive = read_lines(os.path.join(DEMO, 'RC_Rigmo.RCM'))
    receive = [l + ',2,1[242]' if l.startswith('IF=') else l for l in receive]
    write(os.path.join(folder, 'RC_Rigmo.RCM'), receive)
    write(os.path.join(folder, 'Serial1.INI'), serial_ini(r))
    ini = read_lines(os.path.join(DEMO, 'rigmo.ini'))
    ini = [f'name={name}' if l.startswith('name=') else l for l in ini]
    # The radio's own panel has a split button, no power button, and no data
    # mode: the demo's data tokens on its voice buttons are left out.
    modes = next(l for l in ini if l.startswith('ModeButtons='))[len('ModeButtons='):]
    modes = ','.join(m for m in modes.split(',') if not m.startswith('PKT'))
    ini = rigctld_keys(ini, {'ModeButtons': modes, 'VfoBDial': '101', 'SplitButton': '242', 'SplitOnText': None,
                             'SplitOffText': None, 'SwapButton': '0', 'PowerButton': None, 'RefusalReply': None})
    write(os.path.join(folder, 'rigmo.ini'), ini)
    write(os.path.join(folder, 'en', 'rigmo.ini'), ini)
    write(os.path.join(folder, 'profile.ini'), profile_ini(r))


# --- Icom radios: CI-V frames in the same tables -----------------------------
#
# The tables of a CI-V profile hold bytes in the program's notation: $FE a
# byte, $RIG and $PC the two addresses (rigmo.ini's CivAddress and
# CivController), bcd5le[100] part 100's value as five BCD bytes, least
# significant first. Replies are named by their command (and sub-command)
# bytes. The panel is the same grid as the CAT radios'.

CIV_BANDS = BANDS + [('1200', 1295000000)]
CIV_BAND_EDGES = dict(BAND_EDGES, **{'1200': (1240000000, 1300000000)})

# The meters' calibration in CI-V's readings (0000-0255): the S meter has S9
# at 120 and S9+60 dB at 241, the power meter 50 % at 143 and 100 % at 213,
# the SWR meter 1.5 at 48, 2 at 80 and 3 at 120 (Icom's CI-V references).
CIV_METER_SCALES = ['Meter320=13:S1,40:S3,67:S5,93:S7,120:S9,160:+20,201:+40,241:+60',
                    'Meter321=0:0,143:50W,213:100W', 'Meter322=0:1,48:1.5,80:2,120:3,255:∞']
CIV_S9_NOTE = ('the S meter reading (15 02) is 0-255 with S9 at 120 and S9+60 dB at 241',
               'S メーター (15 02) の値は 0～255 で S9 が 120、S9+60 dB が 241')


def civ(command, data=''):
    """A send entry's three fields: the frame's head with the command (and sub-command), the data, its end."""
    return f"$FE$FE$RIG$PC{command},{data},$FD"


def civ_bcd(hz):
    """A fixed frequency as the five bytes of its BCD, least significant first."""
    digits = str(hz).zfill(10)
    return ''.join(f'${digits[i:i + 2]}' for i in range(8, -1, -2))


def civ_profile(f):
    levels = {l['name']: (f"$14${l['sub']}", l['low'], l['high']) for l in f['levels']}

    def level(name, part):
        if name not in levels:
            return None
        head, low, high = levels[name]
        return (civ(head), civ(head, f'bcd2be[{part}]'), f'bcd2be[{part}d]', low, high, head)

    tuning = f['tuning']
    return dict(id=f['id'], family=f['family'], maker=f['maker'], model=f['model'], also=f['also'], note=f['note'],
                note_ja=f['note_ja'], rate=f['serial']['rate'], stop_bits=f['serial']['stop_bits'],
                flow=f['serial']['flow'], address=f['address'], controller=f['controller'],
                echo_back=f['echo_back'], ai=None, swap='$07$B0', copy='$07$A0',
                af=level('AF', 300), rf=level('RF', 301), pc=level('PC', 304),
                tx_meters=[('PO', '$15$11', 255), ('SWR', '$15$12', 255)], meter_max=f['meter']['full_scale'],
                dial=(min(low for low, _ in tuning), max(high for _, high in tuning)),
                bands=[b for b in CIV_BANDS if any(low <= b[1] <= high for low, high in tuning)],
                modes=[tuple(m) for m in f['mode_buttons']],
                # Nine mode buttons fit the mode frame a little narrower.
                mode_width=44 if len(f['mode_buttons']) <= 8 else 40)


def civ_send_table(r):
    e = [('ID READ', civ('$19$00')),
         # Dial 100 is the VFO in use, dial 101 the other one (command 25, "unselected").
         ('FA READ', civ('$03')), ('FB READ', civ('$25$01')),
         ('FA SET', civ('$05', 'bcd5le[100]')), ('FB SET', civ('$25$01', 'bcd5le[101]')),
         ('MD READ', civ('$04'))]
    e += [(caption, civ('$06', f'${code}')) for caption, code, _ in r['modes']]
    e += [('SM READ', civ('$15$02'))]
    for key, read, set_ in (('af', 'AG READ', 'AF SET'), ('rf', 'RG READ', 'RF SET'), ('pc', 'PC READ', 'PC SET')):
        if r[key]:
            e += [(read, r[key][0]), (set_, r[key][1])]
    e += [('TX', civ('$1C$00', '$01')), ('RX', civ('$1C$00', '$00')), ('TX READ', civ('$1C$00')),
          ('SPLIT ON', civ('$0F', '$01')), ('SPLIT OFF', civ('$0F', '$00')), ('SPLIT READ', civ('$0F')),
          ('SWAP', civ(r['swap'])), ('COPY A TO B', civ(r['copy']))]
    e += [(f'{caption} READ', civ(command)) for caption, command, _ in r['tx_meters']]
    e += [(f'BAND {caption}', civ('$05', civ_bcd(hz))) for caption, hz in r['bands']]
    return ['TITLE=Send Command List'] + [f'{k}={v}' for k, v in e]


def civ_mode_selector(r):
    """The mode byte read as BCD picks the button: LSB 00 ... DV 17."""
    codes = {int(code): 230 + i for i, (_, code, _) in enumerate(r['modes'])}
    return 'bcd1be[' + ';'.join(str(codes.get(i, '000')) for i in range(max(codes) + 1)) + ']'


def civ_receive_table(r):
    modes = civ_mode_selector(r) + ',1'   # the mode, then its filter
    e = [('$03', 'bcd5le[100d]'), ('$00', 'bcd5le[100d]'), ('$25$01', 'bcd5le[101d]'), ('$04', modes),
         ('$01', modes), ('$15$02', 'bcd2be[320d]')]
    for key in ('af', 'rf', 'pc'):
        if r[key]:
            e.append((r[key][5], r[key][2]))
    e += [('$1C$00', 'bin1[241]'), ('$0F', 'bin1[242]'), ('$15$11', 'bcd2be[321d]'), ('$15$12', 'bcd2be[322d]')]
    return ['TITLE=Receive Command List'] + [f'{k}={v}' for k, v in e]


def civ_rigmo_ini(r):
    """A CI-V panel's settings."""
    start = ['ID READ', 'FA READ', 'FB READ', 'MD READ'] + \
        [t for k, t in (('af', 'AG READ'), ('rf', 'RG READ'), ('pc', 'PC READ')) if r[k]] + ['SPLIT READ', 'TX READ']
    poll = ['FA READ', 'SM READ', 'TX READ', 'FB READ', 'MD READ', 'SPLIT READ']
    protocol = ['Protocol=CI-V', f"CivAddress={r['address']}", f"CivController={r['controller']}"]
    # The radio answers every set itself: FB took it, FA refused it.
    answers = ['ConfirmQuery=', 'RefusalReply=$FA', 'AcceptReply=$FB']
    meters = ['[MeterScales]', 'TransmitButton=241'] + CIV_METER_SCALES
    return panel_ini(r, start, poll, protocol, answers, CIV_BAND_EDGES, meters)


def civ_profile_ini(r):
    return profile_ini(r, CIV_S9_NOTE, ['Protocol=CI-V', f"Address={r['address']}",
                                        f"EchoBack={'ON' if r['echo_back'] else 'OFF'}"])


def write_all(out):
    for facts in load_radios():
        if facts.get('protocol') == 'civ':
            r = civ_profile(facts)
            write_radio(r, out, civ_send_table(r), civ_receive_table(r), civ_rigmo_ini(r), civ_profile_ini(r))
            continue
        if facts.get('protocol') != 'cat':
            continue
        kind = facts.get('panel', {}).get('kind', 'grid')
        if kind == 'demo':
            write_demo_radio(profile(facts), out)
        elif kind == 'grid':
            r = profile(facts)
            write_radio(r, out, send_table(r), receive_table(r), rigmo_ini(r), profile_ini(r))


def files_under(folder):
    """Every profile file under folder, as paths relative to it."""
    found = set()
    for root, dirs, files in os.walk(folder):
        dirs[:] = [d for d in dirs if d != '__pycache__']
        for name in files:
            path = os.path.relpath(os.path.join(root, name), folder)
            if os.sep in path:   # the generator's own files sit at the top
                found.add(path)
    return found


def check():
    """The names of the files that differ between a fresh run and the committed profiles."""
    with tempfile.TemporaryDirectory() as out:
        write_all(out)
        fresh, committed = files_under(out), files_under(HERE)
        problems = [f'{p}: not generated' for p in sorted(committed - fresh)]
        problems += [f'{p}: missing from the committed profiles' for p in sorted(fresh - committed)]
        problems += [f'{p}: differs from what the facts give' for p in sorted(fresh & committed)
                     if not filecmp.cmp(os.path.join(out, p), os.path.join(HERE, p), shallow=False)]
    return problems


if __name__ == '__main__':
    if sys.argv[1:] == ['--check']:
        problems = check()
        for p in problems:
            print(p)
        if problems:
            print('Run data/profiles/make-profiles.py and commit what it writes.')
        sys.exit(1 if problems else 0)
    write_all(sys.argv[1] if len(sys.argv) > 1 else HERE)
