// The demo, every rig profile and the Hamlib panels say where the link's
// badge goes, and that place, at the badge's size in either language, lies
// inside the panel and on none of its shown parts.
#include "HamlibProfile.h"
#include "InterfaceLanguage.h"
#include "LinkIndicator.h"
#include "MyutyFiles.h"
#include "PartNumbers.h"
#include "PartsCommaText.h"
#include "TextFile.h"

#include <QDir>
#include <QFont>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kData = QStringLiteral(RIGMO_DATA_DIR);

// Every home folder the program ships: the demo, each profile, each in both languages.
QStringList SampleFolders()
{
    QStringList folders{kData, kData + "/en"};
    const QDir profiles(kData + "/profiles");
    for (const QString& id : profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders << profiles.filePath(id) << profiles.filePath(id) + "/en";
    return folders;
}

// The widest and tallest the badge is in the window's font, over both languages.
QSize LargestBadge()
{
    QSize largest;
    for (const char* language : {"ja", "en"}) {
        if (QString::fromLatin1(language) == "en") {
            EXPECT_TRUE(InstallTranslators(QStringLiteral("en")));
        }
        TLinkIndicator badge;
        badge.setFont(QFont(QStringLiteral("Tahoma"), 9));
        largest = largest.expandedTo(badge.sizeHint());
    }
    return largest;
}

// The badge's place in folder's settings, at badge's size, lies inside the
// panel and on none of its shown parts.
void ExpectBadgeOnNoPart(const QString& folder, const QSize& badge)
{
    SCOPED_TRACE(folder.toStdString());
    const QString ini = folder + "/rigmo.ini";
    const QStringList keys = ReadSettingSection(ini, QStringLiteral("LinkIndicator"));
    ASSERT_TRUE(keys.contains(QRegularExpression("^Left=\\d+$")) && keys.contains(QRegularExpression("^Top=\\d+$")))
        << keys.join(' ').toStdString();
    const QRect at(ReadSettingInt(ini, "LinkIndicator", "Left", -1), ReadSettingInt(ini, "LinkIndicator", "Top", -1),
                   badge.width(), badge.height());
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(folder + "/MyParts.DEF", lines));
    for (const QString& line : lines) {
        const QStringList f = SplitPartsCommaText(line);
        const int n = f.value(0).toInt();
        const QRect part(f.value(4).toInt(), f.value(5).toInt(), f.value(6).toInt(), f.value(7).toInt());
        if (n == PartNumbers::Background) {
            EXPECT_TRUE(part.contains(at)) << "the badge leaves the panel";
        } else if (f.value(2) == "1") {
            EXPECT_FALSE(part.intersects(at)) << "the badge lies on part " << n;
        }
    }
}

TEST(SampleBadgePlaces, EachSamplePlacesTheBadgeOnNoPart)
{
    const QSize badge = LargestBadge();
    ASSERT_FALSE(badge.isEmpty());
    const QStringList folders = SampleFolders();
    ASSERT_GE(folders.size(), 12);
    for (const QString& folder : folders)
        ExpectBadgeOnNoPart(folder, badge);
}

// A Hamlib panel closes up over what its model lacks; the badge's place stays
// free however much moves up, in the template and in what is written from it.
TEST(SampleBadgePlaces, EachHamlibPanelPlacesTheBadgeOnNoPart)
{
    const QSize badge = LargestBadge();
    const QString hamlib = kData + "/hamlib";
    ExpectBadgeOnNoPart(hamlib, badge);
    ExpectBadgeOnNoPart(hamlib + "/en", badge);
    THamlibCaps full;
    full.Modes = QStringList{"LSB", "USB", "CW", "FM", "AM", "RTTY", "CWR", "RTTYR"};
    full.GetLevels = full.SetLevels = QStringList{"AF", "RF", "RFPOWER"};
    full.GetLevels << "STRENGTH";
    full.Can = QStringList{"get Split Freq", "set Split Freq", "set PTT", "get PTT", "set Split VFO", "get Split VFO"};
    THamlibCaps pttOnly;
    pttOnly.Can = QStringList{"set PTT"};
    // Nothing at all: the bands go up to the top of their column.
    for (const THamlibCaps& caps : {full, pttOnly, THamlibCaps{}}) {
        QTemporaryDir out;
        QString error;
        ASSERT_TRUE(WriteHamlibPanel(hamlib, {1, "Acme", "Box", "Beta"}, caps, std::nullopt, out.path(), &error))
            << error.toStdString();
        ExpectBadgeOnNoPart(out.path(), badge);
        ExpectBadgeOnNoPart(out.path() + "/en", badge);
    }
}

}   // namespace
