#include "mainwindow/Photo.h"
#include "env/ini/Ini.h"
#include "mainwindow/Bildanzeige.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainForm.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "records/FileSettings.h"
#include "records/RecordList.h"
#include "support/FolderRedirect.h"
#include "support/RecordLines.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include "platform/Twips.h"
#include "support/ScriptedDialogs.h"
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QUrl>

namespace {

class PhotoTest : public VerzalenTest {
protected:
    // The order matters: the folders are redirected before DataFolder() is asked, and the surface
    // is in place before the list entry is chosen, because that choice already shows a photo. The
    // counters are reset last, so tests count only their own calls.
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        ProgramIniPath = DataFolder() + "/Verzalen.ini";
        DataFilePath = DataFolder() + "/Kunden.dat";
        Main& main = Main::instance();
        passbild = std::make_unique<QLabel>();
        container = std::make_unique<QLabel>();
        PhotoSurface s;
        s.Passbild = passbild.get();
        s.PassbildContainer = container.get();
        // These three values are the ones the expected positions rest on: right edge 11880 - 120,
        // bottom edge 3480 + 2295.
        s.tabHeight = [] { return 2295.0; };
        s.frameTop = [] { return 3480.0; };
        s.innerWidth = [] { return 11880.0; };
        s.place = [this](const QRectF& r) { placed = r; };
        s.fieldsArrange = [this] { ++arranged; };
        setPhotoSurface(s);
        const QString line = recordlines::make({{2, "Anna"}, {1, "Schmidt"}, {23, "17"}});
        main.Liste().setItems({line});
        main.Liste().setListIndex(0);
        // The boxes get the same values as the record line, field by field, so commands find box
        // and list entry in agreement.
        for (int i = 0; i < 36; ++i)
            main.Feld(i).setText(recordlines::field(line, i));
        // Choosing the list item shows the photo once already (the list's click).
        arranged = 0;
        placed = {};
        shell::setOpener([this](const QUrl& u) {
            opened << u;
            return true;
        });
        // Showing the record above already placed the photo once.
        arranged = 0;
    }
    void TearDown() override {
        // The surface holds raw pointers to this fixture's labels and callbacks that capture it.
        // It has to be replaced before the fixture is destroyed, or the next use would reach freed
        // objects.
        setPhotoSurface({});
        setModalHandler({});
        shell::setOpener({});
        // Reset here as well, so a test that switches loading off cannot leave it off for the next
        // one.
        PhotoLoadingOff = 0;
        Main::instance().Liste().Clear();
        Main::instance().Feld(26).setText("");
        DataFilePath.clear();
        ProgramIniPath.clear();
        VerzalenTest::TearDown();
    }
    // Writes PNG data whatever the name says, and replaces a file of the same name. The cache test
    // relies on that to change the content behind a path.
    QString picture(const QString& name, int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QString path = dir() + "/" + name;
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
    std::unique_ptr<QLabel> passbild, container;
    QRectF placed;
    int arranged = 0;
    QList<QUrl> opened;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(PhotoTest, PortraitTallerThanTheTabsIsRightAligned) {
    Main::instance().Feld(26).setText(picture("hoch.png", 300, 600));
    PhotoShow();
    // isHidden() reports the label's own state. A label without a parent starts out hidden, so
    // false means that the photo code has shown it.
    EXPECT_FALSE(passbild->isHidden());
    EXPECT_DOUBLE_EQ(placed.height(), 2295);
    EXPECT_NEAR(placed.right(), 11880 - 120, 1e-6);
    EXPECT_DOUBLE_EQ(placed.bottom(), 3480 + 2295);
    EXPECT_EQ(arranged, 1);
    EXPECT_EQ(passbild->toolTip(), dir() + "/hoch.png");
}

TEST_F(PhotoTest, DefaultPhotoOfTheFileStandsInAndNoneHides) {
    Main::instance().Feld(26).setText(dir() + "/fehlt.png");
    // The path in field 26 leads to no file, so the picture named in the file's settings has to
    // step in; the Tag below tells which path was taken.
    FileSettingWrite("Passbild", picture("standard.png", 40, 40));
    PhotoShow();
    EXPECT_FALSE(passbild->isHidden());
    EXPECT_EQ(container->property("Tag").toString(), dir() + "/standard.png");
    FileSettingWrite("Passbild", "");
    PhotoShow();
    EXPECT_TRUE(passbild->isHidden());
    // The fields are arranged on both calls, also on the one that hides the photo, since its room
    // becomes free then.
    EXPECT_EQ(arranged, 2);
}

TEST_F(PhotoTest, SamePathReadsTheFileOnceAndLoadingOffClearsTheCache) {
    const QString path = picture("a.png", 40, 20);
    Main::instance().Feld(26).setText(path);
    PhotoShow();
    // A different picture under the same name, asked for in other letter case.
    picture("a.png", 80, 80);
    Main::instance().Feld(26).setText(dir() + "/A.PNG");
    // Where file names are case-sensitive, A.PNG has to exist for the lookup to get as far as the
    // cache. Where they are not, the copy fails because the file is already there, so its result
    // is not checked.
    QFile::copy(path, dir() + "/A.PNG");
    PhotoShow();
    // The file now holds 80 x 80 pixels; 40 x 20 proves that the cached picture was used.
    EXPECT_EQ(container->pixmap().size(), QSize(40, 20));
    PhotoLoadingOff = -1;
    PhotoShow();
    EXPECT_TRUE(passbild->isHidden());
    EXPECT_EQ(container->property("Tag").toString(), "");
    PhotoLoadingOff = 0;
    Main::instance().Feld(26).setText(path);
    PhotoShow();
    // Same path as at first, but the emptied cache forces a new read, which brings the 80 x 80
    // picture.
    EXPECT_EQ(container->pixmap().size(), QSize(80, 80));
}

TEST_F(PhotoTest, NoPictureIsNeitherShownNorHandedOn) {
    const QString fake = dir() + "/fake.jpg";
    writeBytes(fake, "#!/bin/sh\necho\n");
    Main::instance().Feld(26).setText(fake);
    PhotoShow();
    EXPECT_TRUE(passbild->isHidden());
    // The answer is queued before the click, because the message comes up while the handler runs.
    scriptedDialogs().answer(vbOK);
    mnuPassbildEdit_Click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(scriptedDialogs().last().text.contains("ist kein Bild"));
}

TEST_F(PhotoTest, RemovingEmptiesFieldAndRecord) {
    Main::instance().Feld(26).setText(picture("weg.png", 10, 10));
    mnuPassbildDel_Click();
    EXPECT_EQ(Main::instance().Feld(26).Text(), "");
    EXPECT_FALSE(Main::instance().Liste().List(0).contains("weg.png"));
    // Only the link goes; the picture file itself stays on disk.
    EXPECT_TRUE(QFile::exists(dir() + "/weg.png"));
}

TEST_F(PhotoTest, FilingCopiesOnceUnderTheAddressName) {
    const QString source = picture("quelle.png", 10, 10);
    Main::instance().Feld(26).setText(source);
    mnuPassbildCpy_Click();
    // First name, last name and index of the record, 17, form the name; the extension comes from
    // the source file.
    const QString target = DataFolder() + "/Passbilder/Anna Schmidt (17).png";
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(Main::instance().Feld(26).Text(), target);
    EXPECT_TRUE(QFile::exists(source));
    // A second time: the source is the target now.
    scriptedDialogs().answer(vbOK);
    mnuPassbildCpy_Click();
    EXPECT_TRUE(scriptedDialogs().last().text.endsWith("« wurder schon in den Passbild-Ordner kopiert."));
    // Another photo whose name is taken: nothing is overwritten.
    Main::instance().Feld(26).setText(picture("andere.png", 20, 20));
    scriptedDialogs().answer(vbOK);
    mnuPassbildCpy_Click();
    EXPECT_TRUE(scriptedDialogs().last().text.endsWith("« existiert bereits."));
    EXPECT_EQ(QImage(target).size(), QSize(10, 10));
    EXPECT_EQ(scriptedDialogs().last().title, "Passbild in Passbild-Ordner kopieren");
}

TEST_F(PhotoTest, ZoomShowsTheCachedPictureInTheViewer) {
    Main::instance().Feld(26).setText(picture("z.png", 30, 60));
    PhotoShow();
    QString caption, info;
    QSize size;
    // The viewer is read inside the handler, while it is certain to exist, and the values are
    // copied out for the checks after the call.
    setModalHandler([&](QWidget* form) {
        auto* viewer = static_cast<Bildanzeige*>(form);
        caption = viewer->windowTitle();
        info = viewer->bezInfo->text();
        size = viewer->ImageContainer.size();
        return 1;
    });
    mnuPassbildZoom_Click();
    EXPECT_EQ(caption, "Anna Schmidt");
    EXPECT_EQ(info, dir() + "/z.png");
    EXPECT_EQ(size, QSize(30, 60));
}

TEST_F(PhotoTest, InsertingKeepsOnlyTheLinkAndCancelChangesNothing) {
    const QString path = picture("neu.png", 20, 30);
    // A cancelled file dialog must leave the field empty; only the second call gets a path.
    scriptedDialogs().cancel();
    mnuPassbildInst_Click();
    EXPECT_EQ(Main::instance().Feld(26).Text(), "");
    scriptedDialogs().answerText(path);
    mnuPassbildInst_Click();
    EXPECT_TRUE(scriptedDialogs().last().title.startsWith("Passbild einfügen"));
    EXPECT_EQ(Main::instance().Feld(26).Text(), path);
    // The path has to reach the record line too, since the box alone is not what the list holds.
    EXPECT_TRUE(Main::instance().Liste().List(0).contains(path));
    EXPECT_FALSE(passbild->isHidden());
}

TEST_F(PhotoTest, OnTheMainWindowThePhotoStandsRightOfTheTabs) {
    // An empty surface makes the photo code fall back to the main form's own label, so this test
    // sees the real layout.
    setPhotoSurface({});
    Main& main = Main::instance();
    main.resize(900, 650);
    main.Feld(26).setText(picture("echt.png", 120, 160));
    PhotoShow();
    QLabel* shown = main.Form().Passbild;
    ASSERT_FALSE(shown->isHidden());
    EXPECT_LE(main.Tab1().geometry().right(), shown->geometry().left());
    main.Feld(26).setText("");
    PhotoShow();
    EXPECT_TRUE(shown->isHidden());
}

TEST_F(PhotoTest, DoubleClickOnThePhotoZooms) {
    Main::instance().Feld(26).setText(picture("d.png", 30, 30));
    PhotoShow();
    int shown = 0;
    setModalHandler([&](QWidget*) {
        ++shown;
        return 1;
    });
    // The event goes to the label itself, so this covers the way from the mouse to the zoom. The
    // handler counts the form and ends it at once.
    QTest::mouseDClick(passbild.get(), Qt::LeftButton);
    EXPECT_EQ(shown, 1);
}
