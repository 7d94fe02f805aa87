// The demo and every rig profile say where the link's badge goes, and that
// place, at the badge's size in either language, lies inside the panel and on
// none of its shown parts.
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

TEST(SampleBadgePlaces, EachSamplePlacesTheBadgeOnNoPart)
{
    const QSize badge = LargestBadge();
    ASSERT_FALSE(badge.isEmpty());
    const QStringList folders = SampleFolders();
    ASSERT_GE(folders.size(), 12);
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        const QString ini = folder + "/rigmo.ini";
        const QStringList keys = ReadSettingSection(ini, QStringLiteral("LinkIndicator"));
        ASSERT_TRUE(keys.contains(QRegularExpression("^Left=\\d+$")) && keys.contains(QRegularExpression("^Top=\\d+$")))
            << keys.join(' ').toStdString();
        const QRect at(ReadSettingInt(ini, "LinkIndicator", "Left", -1),
                       ReadSettingInt(ini, "LinkIndicator", "Top", -1), badge.width(), badge.height());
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
}

}   // namespace
