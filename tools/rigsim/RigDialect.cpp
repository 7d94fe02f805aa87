/*
 * Turns the radio facts, a JSON text, into the tables that tell the simulated radios what to
 * accept and answer. RadioFacts lays each radio's keys over those of its family and keeps the
 * radios of one protocol; a TFactsReader then checks and converts each of them. All of these share
 * one error string: empty means good, the first problem stays in it, and a load that ends with one
 * returns no radios. RigDialects and CivDialects load the built-in facts on first use, keep them
 * until the program ends and abort if they are bad. The Find functions therefore hand out pointers
 * that stay valid, and null for an unknown id.
 */
#include "RigDialect.h"

#include "RadioFacts.h"
#include "RigModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rigsim {

bool TRigDialect::Tunes(long long hz) const
{
    // Both ends of a range belong to it. A frequency in a gap between two ranges is refused.
    for (const auto& [low, high] : tuning)
        if (hz >= low && hz <= high)
            return true;
    return false;
}

// One character per mode, as in hexadecimal with capitals: 3 is '3' and 12 is 'C'. Numbers outside
// 0..15 give '?'.
char TRigDialect::ModeCode(int mode) const
{
    if (mode >= 0 && mode <= 9)
        return static_cast<char>('0' + mode);
    if (mode >= 10 && mode <= 15)
        return static_cast<char>('A' + mode - 10);
    return '?';
}

// The number is compared as text, so "7" does not find "007". The pointer leads into this
// dialect's own list and is good only while that list is left alone.
const TRigMenu* TRigDialect::Menu(std::string_view number) const
{
    for (const auto& m : menus)
        if (m.number == number)
            return &m;
    return nullptr;
}

// Matches the whole command. A found entry may hold an empty answer, so null (no entry) and an
// empty answer are two different results.
const TFixedAnswer* TRigDialect::FixedAnswer(std::string_view command) const
{
    for (const auto& f : fixedAnswers)
        if (f.command == command)
            return &f;
    return nullptr;
}

// The way back from ModeCode for 1..15: 'C' gives 12. '0' and small letters give -1, which makes
// TFactsReader::Read refuse them in mode_codes.
int ModeNumber(char code)
{
    if (code >= '1' && code <= '9')
        return code - '0';
    if (code >= 'A' && code <= 'F')
        return code - 'A' + 10;
    return -1;
}

// Null when the radio has no such level. A level found here may still have no field in the model's
// state, see Levels.
const TRigLevel* TRigDialect::Level(std::string_view levelName) const
{
    for (const auto& l : levels)
        if (l.name == levelName)
            return &l;
    return nullptr;
}

const TAutoInfoValue* TRigDialect::AutoInfo(char value) const
{
    for (const auto& a : autoInfo)
        if (a.value == value)
            return &a;
    return nullptr;
}

namespace {

using S = TRigState;

// The model's state behind each level command.
struct TLevelField {
    std::string_view name;
    // A pointer to a member and not to an int, so the constant table serves every TRigState there
    // is.
    int TRigState::*field;
};
// A level from the facts acts on the model only if its name has a row here.
constexpr TLevelField kLevelFields[] = {{"AG", &S::afGain},      {"RG", &S::rfGain}, {"SQ", &S::squelch},
                                        {"PC", &S::outputPower}, {"SL", &S::lowCut}, {"SH", &S::highCut},
                                        {"FW", &S::filterWidth}};

// One row of a table that turns a word of the facts into an enum value; Choice searches these
// tables.
template <typename T>
struct TNamed {
    std::string_view name;
    T value;
};
constexpr TNamed<TPttStyle> kPttStyles[] = {{"kenwood", TPttStyle::Kenwood}, {"yaesu", TPttStyle::Yaesu}};
constexpr TNamed<TSplitStyle> kSplitStyles[] = {{"receive-transmit-vfo", TSplitStyle::ReceiveTransmitVfo},
                                                {"vfo-mode-qrp", TSplitStyle::VfoModeQrp},
                                                {"transmit-vfo-two-three", TSplitStyle::TransmitVfoTwoThree},
                                                {"split-command", TSplitStyle::SplitCommand},
                                                {"elecraft-vfo", TSplitStyle::ElecraftVfo}};
// The words have to match the facts exactly. A new layout needs its row here, or Choice refuses
// the radio that names it.
constexpr TNamed<TInfoLayout> kInfoLayouts[] = {
    {"kenwood", TInfoLayout::Kenwood}, {"elecraft", TInfoLayout::Elecraft}, {"yaesu", TInfoLayout::Yaesu}};
constexpr TNamed<TRigMeter> kTransmitMeters[] = {{"none", TRigMeter::None},
                                                 {"kenwood-select", TRigMeter::KenwoodSelect},
                                                 {"yaesu-read", TRigMeter::YaesuRead},
                                                 {"elecraft-bargraph", TRigMeter::ElecraftBargraph}};

// Reads one radio's merged facts; the first missing or ill-typed key stops
// it and is named in error.
class TFactsReader {
public:
    // Both arguments are kept by reference and must outlive the reader. The error string must be
    // empty at the start, because anything in it counts as a failure.
    TFactsReader(const QJsonObject& facts, std::string& error) : facts_(facts), error_(error) {}

    bool Ok() const { return error_.empty(); }

    // Notes a missing or wrong value but returns it all the same. Qt then converts it to an empty
    // text, 0 or false, so the callers can go on without a test of their own; their results count
    // only while Ok(). Key "s9" with where "meter: " gives "meter: s9 is missing".
    QJsonValue Value(const QJsonObject& in, const char* key, QJsonValue::Type type, const char* where = "")
    {
        const QJsonValue v = in.value(QLatin1String(key));
        if (Ok() && v.type() != type)
            Fail(std::string(where) + key + (v.isUndefined() ? " is missing" : " has the wrong type"));
        return v;
    }
    std::string Text(const QJsonObject& in, const char* key, const char* where = "")
    {
        return Value(in, key, QJsonValue::String, where).toString().toStdString();
    }
    long long Number(const QJsonObject& in, const char* key, const char* where = "")
    {
        const double v = Value(in, key, QJsonValue::Double, where).toDouble();
        // JSON numbers arrive as doubles, so 2.5 would otherwise be cut to 2 without a word.
        if (Ok() && v != std::floor(v))
            Fail(std::string(where) + key + " is not a whole number");
        return static_cast<long long>(v);
    }
    bool Flag(const QJsonObject& in, const char* key, const char* where = "")
    {
        return Value(in, key, QJsonValue::Bool, where).toBool();
    }
    // An optional flag: absent is false.
    bool Option(const QJsonObject& in, const char* key, const char* where = "")
    {
        // The key is looked for first, because Flag would report an absent one. A key that is
        // there with another type is still an error.
        return in.contains(QLatin1String(key)) && Flag(in, key, where);
    }
    template <typename T, std::size_t N>
    T Choice(const char* key, const TNamed<T> (&names)[N])
    {
        const std::string text = Text(facts_, key);
        for (const auto& n : names)
            if (n.name == text)
                return n.value;
        // If Text has already failed, this second message is dropped by Fail. The first entry is
        // returned only because some value has to be; the radio is discarded by the loader.
        Fail(std::string(key) + " \"" + text + "\" is not known");
        return names[0].value;
    }
    void Fail(const std::string& what)
    {
        // Later failures are often just results of the first, so only that one is kept.
        if (Ok())
            error_ = what;
    }

    TRigDialect Read();
    std::vector<std::pair<long long, long long>> Tuning();

private:
    std::vector<TRigLevel> Levels();
    std::vector<TAutoInfoValue> AutoInfo();
    std::vector<TRigMenu> Menus();
    std::vector<TFixedAnswer> FixedAnswers();
    // An optional object of texts as {key, value} pairs; the first pair that
    // is no text or that fits refuses is named, followed by wrong.
    template <typename Pair, typename Fits>
    std::vector<Pair> TextPairs(const char* key, Fits fits, const std::string& wrong)
    {
        // An absent key gives an empty list and no error. QJsonObject goes through its keys in
        // sorted order, so the list is sorted by key and not ordered as in the text.
        std::vector<Pair> out;
        if (!facts_.contains(QLatin1String(key)))
            return out;
        const QJsonObject pairs = Value(facts_, key, QJsonValue::Object).toObject();
        for (auto it = pairs.begin(); it != pairs.end() && Ok(); ++it) {
            const std::string name = it.key().toStdString();
            const std::string text = it.value().toString().toStdString();
            if (!it.value().isString() || !fits(name, text))
                Fail(std::string(key) + ": " + name + wrong);
            else
                out.push_back({name, text});
        }
        return out;
    }

    const QJsonObject& facts_;
    std::string& error_;
};

std::vector<TRigLevel> TFactsReader::Levels()
{
    std::vector<TRigLevel> out;
    // A value that is no array has been reported by Value and converts to an empty array, so the
    // loop does not run.
    for (const QJsonValue& v : Value(facts_, "levels", QJsonValue::Array).toArray()) {
        const QJsonObject l = v.toObject();
        const std::string name = Text(l, "name", "levels: ");
        // Ok() comes first, so that a missing name keeps its own message instead of being called a
        // bad command name. isupper needs the cast because a negative char is not allowed there.
        if (Ok() && (name.size() != 2 || !std::isupper(static_cast<unsigned char>(name[0])))) {
            Fail("levels: \"" + name + "\" is not a command name");
            break;
        }
        // A level the model does not act on is kept by its name.
        const auto* field = std::find_if(std::begin(kLevelFields), std::end(kLevelFields),
                                         [&](const TLevelField& f) { return f.name == name; });
        // Filled by position, so the order here has to follow the members of TRigLevel. The field
        // is null for a level without a row in kLevelFields.
        TRigLevel level{name,
                        Option(l, "receiver_digit", "levels: "),
                        static_cast<int>(Number(l, "digits", "levels: ")),
                        static_cast<int>(Number(l, "low", "levels: ")),
                        static_cast<int>(Number(l, "high", "levels: ")),
                        field == std::end(kLevelFields) ? nullptr : field->field};
        if (l.contains(QLatin1String("sign")))
            level.sign = Text(l, "sign", "levels: ");
        level.attenuation = Option(l, "attenuation", "levels: ");
        level.clamps = Option(l, "clamps", "levels: ");
        if (l.contains(QLatin1String("initial")))
            level.initial = static_cast<int>(Number(l, "initial", "levels: "));
        // Nine digits at most keep the largest value, 999999999, within an int. With low 0 and
        // high 255 an initial value of 300 is refused; a negative one skips the range test.
        if (Ok() && (level.digits < 1 || level.digits > 9 || level.low > level.high ||
                     (level.initial >= 0 && (level.initial < level.low || level.initial > level.high)))) {
            Fail("levels: " + name + " has digits or a range that do not fit");
            break;
        }
        out.push_back(std::move(level));
    }
    return out;
}

// Used by both protocols, hence public. Lowest and highest may be equal, which allows one single
// frequency.
std::vector<std::pair<long long, long long>> TFactsReader::Tuning()
{
    std::vector<std::pair<long long, long long>> out;
    for (const QJsonValue& v : Value(facts_, "tuning", QJsonValue::Array).toArray()) {
        const QJsonArray range = v.toArray();
        if (range.size() != 2 || !range[0].isDouble() || !range[1].isDouble() ||
            range[0].toDouble() > range[1].toDouble()) {
            Fail("tuning: a range is not [lowest Hz, highest Hz]");
            break;
        }
        out.emplace_back(static_cast<long long>(range[0].toDouble()), static_cast<long long>(range[1].toDouble()));
    }
    // Tested with Ok(), so a missing key is reported as missing and not as empty. TRigModel's CI-V
    // constructor takes the first range without a check and depends on this.
    if (Ok() && out.empty())
        Fail("tuning is empty");
    return out;
}

std::vector<TAutoInfoValue> TFactsReader::AutoInfo()
{
    std::vector<TAutoInfoValue> out;
    for (const QJsonValue& v : Value(facts_, "auto_info", QJsonValue::Array).toArray()) {
        const QJsonObject a = v.toObject();
        const std::string value = Text(a, "value", "auto_info: ");
        if (Ok() && value.size() != 1) {
            Fail("auto_info: a value is not one character");
            break;
        }
        // value is empty when Text has failed, so value[0] may only be read while Ok().
        if (Ok())
            out.push_back({value[0], Option(a, "information", "auto_info: "), Option(a, "single", "auto_info: ")});
    }
    return out;
}

std::vector<TRigMenu> TFactsReader::Menus()
{
    // all_of is true for an empty text, so that case is excluded first. The digits stay text,
    // which preserves leading zeros.
    const auto digits = [](const std::string& t) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return TextPairs<TRigMenu>(
        "menus", [&](const std::string& number, const std::string& value) { return digits(number) && digits(value); },
        " is not a menu number with a value in digits");
}

std::vector<TFixedAnswer> TFactsReader::FixedAnswers()
{
    return TextPairs<TFixedAnswer>(
        "answers",
        [](const std::string& command, const std::string& answer) {
            // The command is written without its semicolon and the answer with it: "ID" with
            // "ID019;" passes, "ID;" as a command does not. An empty answer is allowed.
            return command.size() >= 2 && command.find(';') == std::string::npos &&
                   (answer.empty() || answer.back() == ';');
        },
        " is not a command with an answer ending in ;");
}

TRigDialect TFactsReader::Read()
{
    // Reads every key even after a failure; the result is then filled with empty values, and the
    // caller must look at the error before using it. The initialisers run in the order written, so
    // that order decides which of several problems is named.
    const QJsonObject meter = Value(facts_, "meter", QJsonValue::Object).toObject();
    TRigDialect d{
        .id = Text(facts_, "id"),
        .name = Text(facts_, "maker") + " " + Text(facts_, "model"),
        .idAnswer = Text(facts_, "id_answer"),
        .hamlibModel =
            facts_.contains(QLatin1String("hamlib_model")) ? static_cast<int>(Number(facts_, "hamlib_model")) : 0,
        .frequencyDigits = static_cast<int>(Number(facts_, "frequency_digits")),
        .tuning = Tuning(),
        .modes = Text(facts_, "mode_codes"),
        .modeReceiverDigit = Flag(facts_, "mode_receiver_digit"),
        .meterPrefix = Text(meter, "prefix", "meter: "),
        .meterReadNeedsReceiver = Flag(meter, "read_needs_receiver", "meter: "),
        .meterDigits = static_cast<int>(Number(meter, "digits", "meter: ")),
        .meterFullScale = static_cast<int>(Number(meter, "full_scale", "meter: ")),
        .meterZeroWhileTransmitting = Flag(meter, "zero_while_transmitting", "meter: "),
        .levels = Levels(),
        .receiverDigitOptional = Flag(facts_, "receiver_digit_optional"),
        .ptt = Choice("ptt", kPttStyles),
        .split = Choice("split", kSplitStyles),
        .swapCommand = Text(facts_, "swap"),
        .copyCommand = Text(facts_, "copy"),
        .autoInfo = AutoInfo(),
        .information = Choice("information", kInfoLayouts),
        .transmitMeter = Choice("transmit_meter", kTransmitMeters),
        .echoesRefusal = Flag(facts_, "echoes_refusal"),
        .transmitQuery = Option(facts_, "transmit_query"),
        .informationSideband = Option(facts_, "information_sideband"),
        .vfoSelect = Option(facts_, "vfo_select"),
        .menus = Menus(),
        .fixedAnswers = FixedAnswers(),
    };
    // One bad character is enough to refuse the radio, as each has to be a mode that ModeNumber
    // knows.
    for (char c : d.modes)
        if (ModeNumber(c) < 0)
            Fail(std::string("mode_codes: '") + c + "' is not a mode code");
    // The Ok() test keeps a missing frequency_digits, read as 0, from being reported as out of
    // range.
    if (Ok() && (d.frequencyDigits < 1 || d.frequencyDigits > 12))
        Fail("frequency_digits is out of range");
    return d;
}

// The radios of one protocol, each with its family's keys under the ones it
// names itself; empty with error set when the text is not JSON.
std::vector<QJsonObject> RadioFacts(std::string_view json, QLatin1String protocol, std::string& error)
{
    QJsonParseError parse;
    // fromRawData does not copy, so the text must stay alive while it is parsed; the document does
    // not refer to it afterwards.
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), static_cast<qsizetype>(json.size())), &parse);
    if (doc.isNull()) {
        error = "not JSON: " + parse.errorString().toStdString() + " at offset " + std::to_string(parse.offset);
        return {};
    }
    const QJsonObject families = doc.object().value(QLatin1String("families")).toObject();
    std::vector<QJsonObject> out;
    for (const QJsonValue& v : doc.object().value(QLatin1String("radios")).toArray()) {
        const QJsonObject radio = v.toObject();
        // An unknown or absent family gives an empty object, and the radio stands on its own keys
        // alone.
        QJsonObject facts = families.value(radio.value(QLatin1String("family")).toString()).toObject();
        // insert replaces a key that is there: a family's frequency_digits of 11 gives way to a
        // radio's 9. Only whole values are replaced, so a radio with its own "meter" has to give
        // all of that object's keys.
        for (auto it = radio.begin(); it != radio.end(); ++it)
            facts.insert(it.key(), it.value());
        // Radios of other protocols, or with none, are passed over without an error, since both
        // loaders read the same text.
        if (facts.value(QLatin1String("protocol")).toString() == protocol)
            out.push_back(std::move(facts));
    }
    return out;
}

}   // namespace

std::vector<TRigDialect> LoadDialects(std::string_view json, std::string& error)
{
    // Must come before the first reader, which takes any text left in it for a failure.
    error.clear();
    std::vector<TRigDialect> out;
    for (const QJsonObject& facts : RadioFacts(json, QLatin1String("cat"), error)) {
        TFactsReader reader(facts, error);
        TRigDialect d = reader.Read();
        // One bad radio fails the whole load, and the radios read before it are dropped. The id is
        // put in front of the message so that it can be found.
        if (!error.empty()) {
            error = facts.value(QLatin1String("id")).toString().toStdString() + ": " + error;
            return {};
        }
        out.push_back(std::move(d));
    }
    // A list without a CAT radio is an error here, while LoadCivDialects accepts an empty result.
    // DefaultDialect needs at least one entry.
    if (out.empty() && error.empty())
        error = "no radio speaks CAT";
    return out;
}

bool TCivDialect::Tunes(long long hz) const
{
    for (const auto& [low, high] : tuning)
        if (hz >= low && hz <= high)
            return true;
    return false;
}

// Modes are the exact codes from the radio's buttons, not a range.
bool TCivDialect::HasMode(int mode) const { return std::find(modes.begin(), modes.end(), mode) != modes.end(); }

namespace {
// A byte written as two hex digits ("94"); -1 otherwise.
int HexByte(const QString& text)
{
    // "94" gives 148. The length test refuses forms that convert well but are not two characters,
    // such as "9", "094" and "0x94".
    bool ok = false;
    const int v = text.toInt(&ok, 16);
    return ok && text.size() == 2 ? v : -1;
}
}   // namespace

std::vector<TCivDialect> LoadCivDialects(std::string_view json, std::string& error)
{
    error.clear();
    std::vector<TCivDialect> out;
    for (const QJsonObject& facts : RadioFacts(json, QLatin1String("civ"), error)) {
        TFactsReader reader(facts, error);
        TCivDialect d;
        d.id = reader.Text(facts, "id");
        d.name = reader.Text(facts, "maker") + " " + reader.Text(facts, "model");
        d.address = HexByte(QString::fromStdString(reader.Text(facts, "address")));
        // HexByte gives -1 for a missing address too, so Ok() keeps the message that says it is
        // missing.
        if (reader.Ok() && d.address < 0)
            reader.Fail("address is not two hex digits");
        d.tuning = reader.Tuning();
        for (const QJsonValue& m : reader.Value(facts, "mode_buttons", QJsonValue::Array).toArray()) {
            // The code is the second entry of each button. A button with fewer entries yields an
            // empty text there, so it is refused like any other bad code.
            const int code = HexByte(m.toArray().at(1).toString());
            if (code < 0)
                reader.Fail("mode_buttons: a code is not two hex digits");
            // A -1 may get in here, but the error is set by then and the dialect is never handed
            // out.
            d.modes.push_back(code);
        }
        const QJsonObject meter = reader.Value(facts, "meter", QJsonValue::Object).toObject();
        d.meterS9 = static_cast<int>(reader.Number(meter, "s9", "meter: "));
        if (!error.empty()) {
            error = d.id + ": " + error;
            return {};
        }
        out.push_back(std::move(d));
    }
    return out;
}

const std::vector<TCivDialect>& CivDialects()
{
    // The local static is filled once, on the first call, even when several threads get here
    // together.
    static const std::vector<TCivDialect> dialects = [] {
        std::string error;
        std::vector<TCivDialect> d = LoadCivDialects(kRadioFacts, error);
        // Tests the error and not the list, because LoadCivDialects may return an empty list
        // without one.
        if (!error.empty()) {
            std::fprintf(stderr, "rigsim: radios.json: %s\n", error.c_str());
            std::abort();
        }
        return d;
    }();
    return dialects;
}

const TCivDialect* FindCivDialect(std::string_view id)
{
    for (const auto& d : CivDialects())
        if (d.id == id)
            return &d;
    return nullptr;
}

const std::vector<TRigDialect>& RigDialects()
{
    static const std::vector<TRigDialect> dialects = [] {
        std::string error;
        std::vector<TRigDialect> d = LoadDialects(kRadioFacts, error);
        // Testing the list is enough here: LoadDialects returns an empty one with every error, and
        // sets an error when no CAT radio is found.
        if (d.empty()) {
            // The facts are built in: a file that fails here failed its tests.
            std::fprintf(stderr, "rigsim: radios.json: %s\n", error.c_str());
            std::abort();
        }
        return d;
    }();
    return dialects;
}

// front() relies on RigDialects aborting rather than returning an empty list. The first CAT radio
// in the facts is the default, so reordering them changes it.
const TRigDialect& DefaultDialect() { return RigDialects().front(); }

// The id has to match exactly, capitals included.
const TRigDialect* FindDialect(std::string_view id)
{
    for (const auto& d : RigDialects())
        if (d.id == id)
            return &d;
    return nullptr;
}

}   // namespace rigsim
