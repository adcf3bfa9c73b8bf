/*
 * Checks three photo rules: where a photo of a given natural size lands beside the tabs, whether a
 * file's content is a picture, and which path a copy gets in the photo folder. Expected results
 * stand in tables and are compared case by case. The copy rule answers with a target path or, when
 * it refuses, with an empty target and a refusal text.
 */
#include "mainwindow/PhotoRules.h"
#include "support/RecordLines.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QImage>

namespace {

QString recordLine(const QString& first, const QString& last, const QString& index) {
    return recordlines::make({{2, first}, {1, last}, {23, index}});
}

} // namespace

TEST(PhotoFitRules, PhotoStaysBesideTheTabsAndNeverGrows) {
    const struct {
        double w, h;                     // natural size
        double left, top, width, height; // expected
    } cases[] = {
        // Portrait taller than the tab control: as high as the tabs, right-aligned.
        {3000, 6000, 11880 - 120 - 1147.5, 3480, 1147.5, 2295},
        // Very wide: 3500 wide, height by the ratio.
        {9000, 3000, 11880 - 120 - 3500, 3480 + 2295 - 3500.0 / 3, 3500, 3500.0 / 3},
        // Small: natural size.
        {600, 900, 11880 - 120 - 600, 3480 + 2295 - 900, 600, 900},
    };
    for (const auto& c : cases) {
        // The right edge stays at 11880 - 120 = 11760 and the bottom at 3480 + 2295 = 5775. At tab
        // height a 9000 x 3000 photo would be 6885 wide, so the limit of 3500 decides: height
        // 1166.67, top 4608.33.
        const QRectF r = PhotoFit({c.w, c.h}, 2295, 3480, 11880);
        EXPECT_NEAR(r.left(), c.left, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(r.top(), c.top, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(r.width(), c.width, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(r.height(), c.height, 1e-6) << c.w << "x" << c.h;
    }
    // Without a width there is no ratio to fit by; the answer is a null rectangle.
    EXPECT_TRUE(PhotoFit({0, 10}, 2295, 3480, 11880).isNull());
}

TEST_F(VerzalenTest, PicturesAreKnownByTheirContent) {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(dir() + "/echt.png", "PNG"));
    // The same bytes without an extension must still count as a picture, and below a script named
    // .jpg must not.
    ASSERT_TRUE(QFile::copy(dir() + "/echt.png", dir() + "/ohne_endung"));
    ASSERT_TRUE(writeBytes(dir() + "/falsch.jpg", "#!/bin/sh\necho hallo\n"));
    EXPECT_TRUE(IsPictureFile(dir() + "/echt.png"));
    EXPECT_TRUE(IsPictureFile(dir() + "/ohne_endung"));
    EXPECT_FALSE(IsPictureFile(dir() + "/falsch.jpg"));
    EXPECT_FALSE(IsPictureFile(dir() + "/fehlt.png"));
    EXPECT_FALSE(IsPictureFile(dir()));
}

TEST(PhotoCopyName, ValuesBecomeOneFileNameInThePhotoFolder) {
    // A slash in a value becomes "-", a backslash a blank and ".." a single dot, so a name cannot
    // add folders to the path. An empty first name leaves no leading blank, and the extension
    // keeps the letter case of the source.
    const QString tmpl = "/daten/Passbilder/{Vorname} {Nachname} ({Index})";
    const struct {
        const char* first;
        const char* last;
        const char* index;
        const char* source;
        const char* target; // "" refused
    } cases[] = {
        {"Jürgen", "Müller", "12", "/bilder/j.JPG", "/daten/Passbilder/Jürgen Müller (12).JPG"},
        {"", "Müller", "12", "/b/x.jpg", "/daten/Passbilder/Müller (12).jpg"},
        {"A/B", "../../etc/passwd", "1", "/b/x.jpg", "/daten/Passbilder/A-B .-.-etc-passwd (1).jpg"},
        {"..", "..", "", "/b/x.png", ""}, // would be a hidden ". . ().png"
        {"Max", "Muster\\Mann", "3", "C:\\Bilder\\m.gif", "/daten/Passbilder/Max Muster Mann (3).gif"},
    };
    for (const auto& c : cases) {
        const auto r =
            PhotoCopyTarget(tmpl, QString::fromUtf8(c.source),
                            recordLine(QString::fromUtf8(c.first), QString::fromUtf8(c.last), c.index));
        EXPECT_EQ(r.target, QString::fromUtf8(c.target)) << c.first << "|" << c.last;
        EXPECT_FALSE(r.target.contains("/../")) << r.target.toStdString();
    }
    // A template that leaves the photo folder is refused.
    const auto away =
        PhotoCopyTarget("/daten/Passbilder/../{Nachname}", "/b/x.jpg", recordLine("a", "b", "1"));
    EXPECT_TRUE(away.target.isEmpty());
    EXPECT_FALSE(away.refusal.isEmpty());
}
