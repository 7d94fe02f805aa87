// The English catalogue: complete for the sources as they are, and each
// translation keeps what the program relies on in its source text.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Both strings start from RIGMO_SOURCE_DIR, which has to expand to a plain string literal for
// QStringLiteral to take it. kCatalogue is built from kSource at start-up, so kSource must stay
// defined ahead of it.
const QString kSource = QStringLiteral(RIGMO_SOURCE_DIR);
const QString kCatalogue = kSource + QStringLiteral("/translations/rigmo_en.ts");
constexpr int kGenerousMs = 120000;   // only a hung lupdate takes this long

// Context, Source and Comment together identify a message. An empty Type means the translation is
// finished.
struct TMessage {
    QString Context;
    QString Source;
    QString Comment;
    QString Translation;
    QString Type;   // "", "unfinished", "vanished", "obsolete"

    std::string Name() const
    {
        // The three texts go in through one arg() call because sources hold placeholders of their
        // own. With chained calls, a source "Open %1" would have its %1 replaced by the comment.
        return QStringLiteral("[%1] \"%2\"%3")
            .arg(Context, Source, Comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(Comment))
            .toStdString();
    }
};

// Walks the XML once and adds a message when its translation element arrives, so context name,
// source and comment must come before it, as they do in a .ts file. An unreadable file gives a
// test failure and an empty list; malformed XML gives a failure and the messages read so far.
QList<TMessage> ReadCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    QList<TMessage> out;
    QXmlStreamReader xml(&file);
    QString context;
    TMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting afresh keeps the comment of one message from leaking into a following
            // message that has none.
            m = TMessage{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            m.Source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.Comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute must be taken first: readElementText() moves the reader on to the end
            // tag, where the attributes are gone.
            m.Type = xml.attributes().value(QLatin1String("type")).toString();
            m.Translation = xml.readElementText();
            out.append(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

// The catalogue after the update step would have run on it.
QList<TMessage> UpdatedCatalogue(QTemporaryDir& dir)
{
    // lupdate rewrites the file given after -ts, so it works on a copy and the source tree stays
    // as it was.
    const QString copy = dir.filePath(QStringLiteral("rigmo_en.ts"));
    EXPECT_TRUE(QFile::copy(kCatalogue, copy));
    // The options arrive as one string with '|' between them; empty parts are dropped so that
    // lupdate gets no empty argument.
    QStringList args = QStringLiteral(RIGMO_LUPDATE_OPTIONS).split(u'|', Qt::SkipEmptyParts);
    args << QStringLiteral("-silent") << kSource + QStringLiteral("/src") << kSource + QStringLiteral("/tools")
         << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(RIGMO_LUPDATE), args);
    // This also fails when lupdate could not be started. The copy would then be read back
    // unchanged, so without this check a missing tool could look like an up-to-date catalogue.
    EXPECT_TRUE(lupdate.waitForFinished(kGenerousMs));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return ReadCatalogue(copy);
}

// The ranges are hiragana and katakana, the common ideographs, and the full-width and half-width
// forms, so a full-width colon left in an English text counts too.
bool HasJapanese(const QString& text)
{
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(japanese);
}

// What a translation must carry over from its source, sorted.
QStringList Tokens(const QString& text, const QRegularExpression& re)
{
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured(0);
    // Sorting lets a translation reorder its tokens: "%1 of %2" and "%2: %1" both give "%1", "%2".
    // Repeats are kept, so using %1 twice for a source that has it once is a mismatch.
    out.sort();
    return out;
}

TEST(Catalogue, HoldsEveryTextOfTheSourcesAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QList<TMessage> updated = UpdatedCatalogue(dir);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(updated.isEmpty());
    for (const TMessage& m : updated) {
        EXPECT_NE(m.Type, QLatin1String("unfinished"))
            << "no English for " << m.Name() << ": run the rigmo_update_translations target and translate it";
        EXPECT_NE(m.Type, QLatin1String("vanished")) << m.Name() << " is no longer in the sources";
        EXPECT_NE(m.Type, QLatin1String("obsolete")) << m.Name() << " is no longer in the sources";
    }
}

TEST(Catalogue, TranslationsKeepPlaceholdersAcceleratorsAndFilePatterns)
{
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // For "Sound (*.wav *.mp3)" this yields "*.wav" and "*.mp3"; the words around them are free to
    // change.
    const QRegularExpression pattern(QStringLiteral("\\*\\.[A-Za-z*]+"));
    const QList<TMessage> messages = ReadCatalogue(kCatalogue);
    ASSERT_FALSE(messages.isEmpty());
    for (const TMessage& m : messages) {
        EXPECT_TRUE(m.Type.isEmpty()) << m.Name() << " is marked " << m.Type.toStdString();
        EXPECT_FALSE(m.Translation.trimmed().isEmpty()) << m.Name() << " has an empty translation";
        EXPECT_FALSE(HasJapanese(m.Translation)) << m.Name() << " → " << m.Translation.toStdString();
        EXPECT_EQ(Tokens(m.Source, placeholder), Tokens(m.Translation, placeholder)) << m.Name();
        EXPECT_EQ(Tokens(m.Source, pattern), Tokens(m.Translation, pattern)) << m.Name();
        // Only the number of '&' is compared, so the English may put its accelerator on another
        // letter.
        EXPECT_EQ(m.Source.count(u'&'), m.Translation.count(u'&')) << m.Name() << " → " << m.Translation.toStdString();
        EXPECT_EQ(m.Source.count(u'|'), m.Translation.count(u'|')) << m.Name() << ": a filter's fields";
    }
}

// A merge that keeps both sides can write a text twice; the copies may then
// carry different English, and the collection step silently keeps one.
TEST(Catalogue, HoldsEachTextOnce)
{
    QSet<QString> seen;
    for (const TMessage& m : ReadCatalogue(kCatalogue)) {
        // The null characters keep the parts apart: without them "ab" + "c" and "a" + "bc" would
        // give the same key. The comment belongs to the key because one source text may have a
        // separate translation for each comment.
        const QString key = m.Context + QChar(0) + m.Source + QChar(0) + m.Comment;
        EXPECT_FALSE(seen.contains(key)) << m.Name() << " is in the catalogue twice";
        seen.insert(key);
    }
    EXPECT_FALSE(seen.isEmpty());
}

// The forms' texts come in through uic under the form's class name.
TEST(Catalogue, HasEveryFormAndTheFixedMessages)
{
    QSet<QString> contexts;
    for (const TMessage& m : ReadCatalogue(kCatalogue))
        contexts.insert(m.Context);
    EXPECT_TRUE(contexts.contains(QStringLiteral("ResourceStr")));
    EXPECT_TRUE(contexts.contains(QStringLiteral("TMainMenu")));
    int forms = 0;
    for (QDirIterator it(kSource + QStringLiteral("/src"), {QStringLiteral("*.ui")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // match() stops at the first class element, which in a .ui file names the form itself;
        // those of custom widgets come later.
        const QRegularExpressionMatch cls =
            QRegularExpression(QStringLiteral("<class>(\\w+)</class>")).match(QString::fromUtf8(file.readAll()));
        ASSERT_TRUE(cls.hasMatch()) << path.toStdString();
        EXPECT_TRUE(contexts.contains(cls.captured(1))) << path.toStdString() << " is not in the catalogue";
        ++forms;
    }
    // Guards against a wrong source path, with which the loop would find nothing to check.
    EXPECT_GT(forms, 0) << "no form found under " << kSource.toStdString();
}

// The line without its trailing // comment (one inside a string stays).
QString CodePart(const QString& line)
{
    // The quote state lasts for one line only. For x = "a//b"; // c the first slashes lie inside
    // the string and are passed over, and the cut falls at the second pair.
    bool inString = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // Steps over the escaped character, so that \" does not end the string.
        if (inString && line[i] == u'\\')
            ++i;
        else if (line[i] == u'"')
            inString = !inString;
        else if (!inString && line.mid(i, 2) == QLatin1String("//"))
            return line.left(i);
    }
    return line;
}

// A Japanese text in the code that no translation call takes is one the
// English interface would show untranslated.
TEST(Catalogue, NoJapaneseTextOutsideATranslationCall)
{
    const QRegularExpression literal(QStringLiteral("\"(?:[^\"\\\\]|\\\\.)*\""));
    // The \b keeps a name that merely ends in tr, such as str(, from counting as a translation
    // call.
    const QRegularExpression call(QStringLiteral("\\btr\\(|translate\\(|QT_TR_NOOP|QT_TRANSLATE_NOOP"));
    int files = 0;
    for (const QString& folder : {QStringLiteral("/src"), QStringLiteral("/tools")}) {
        for (QDirIterator it(kSource + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ++files;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString line = CodePart(lines[i]);
                bool japaneseLiteral = false;
                for (auto m = literal.globalMatch(line); m.hasNext();) {
                    if (HasJapanese(m.next().captured(0)))
                        japaneseLiteral = true;
                }
                if (!japaneseLiteral)
                    continue;
                // A call may open lines above its text: look back to the statement's start.
                bool inCall = line.contains(call);
                for (qsizetype j = i - 1; !inCall && j >= 0; --j) {
                    const QString above = CodePart(lines[j]).trimmed();
                    // This is tested before looking for a call, so a finished tr("x"); on the line
                    // above does not vouch for the text below it. Blank and comment-only lines
                    // come out empty and the search goes on past them.
                    if (above.endsWith(u';') || above.endsWith(u'{') || above.endsWith(u'}'))
                        break;
                    inCall = above.contains(call);
                }
                EXPECT_TRUE(inCall) << path.toStdString() << ":" << i + 1 << ": " << line.trimmed().toStdString();
            }
        }
    }
    EXPECT_GT(files, 0);
}

}   // namespace
