// The compiled-in pictures and the style sheets: every icon, image and animation path that
// the program's code and forms name is in the resources (save the few absences the window
// is built to live with), and no style sheet of the window, its pages or its dialogs makes
// Qt's style-sheet parser complain.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "gui/caldrixgui.h"
#include "gui/dialogs/aboutdialog.h"
#include "gui/dialogs/askpassphrasedialog.h"
#include "gui/dialogs/coincontroldialog.h"
#include "gui/dialogs/editaddressdialog.h"
#include "gui/dialogs/optionsdialog.h"
#include "gui/dialogs/signverifymessagedialog.h"

namespace {

// Named by the window but deliberately not compiled in: the two tab icons that the toolbar
// never shows and the test-network icon, for which the window keeps the application's.
// (The tab font and the dock's test-network icon are the other two; this platform's
// window names neither.)
const QStringList kAllowedAbsences = {
    QStringLiteral(":/icons/overview"),
    QStringLiteral(":/icons/block"),
    QStringLiteral(":/icons/toolbar_testnet"),
};

// Every ":/icons/...", ":/images/..." and ":/movies/..." path in the GUI's sources and
// forms, written with or without the slash after the colon, as ":/kind/name". An argument
// marker (transaction_%1, the maturing reward's stage) stands for the five stages 1 to 5.
QSet<QString> PathsTheCodeNames()
{
    static const QRegularExpression pathRe(QStringLiteral(":/?(icons|images|movies)/([A-Za-z0-9_./%-]+)"));
    QSet<QString> paths;
    QDirIterator it(QStringLiteral(GUI_SOURCE_DIR), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : pathRe.globalMatch(text)) {
            QString name = m.captured(2);
            while (name.endsWith(QLatin1Char('.'))) name.chop(1);
            const QString path = QStringLiteral(":/") + m.captured(1) + QLatin1Char('/') + name;
            if (path.contains(QStringLiteral("%1"))) {
                for (int stage = 1; stage <= 5; ++stage) paths.insert(QString(path).replace("%1", QString::number(stage)));
            } else {
                paths.insert(path);
            }
        }
    }
    return paths;
}

TEST(Resources, EveryPictureTheCodeNamesIsCompiledIn)
{
    const QSet<QString> named = PathsTheCodeNames();
    // The scan itself works: it finds what the history's status column and the forms use.
    for (const char* known : {":/icons/transaction_confirmed", ":/icons/transaction_5", ":/icons/transaction_conflicted",
                              ":/images/bkg", ":/images/res/images/links/portal.png", ":/icons/editpaste"})
        EXPECT_TRUE(named.contains(QString::fromLatin1(known))) << known;

    for (const QString& path : named) {
        if (kAllowedAbsences.contains(path)) continue;
        if (path.startsWith(QStringLiteral(":/movies/"))) {
            QMovie movie(path);
            EXPECT_TRUE(movie.isValid()) << path.toStdString() << " is no animation in the resources";
            continue;
        }
        QImageReader reader(path);
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString() << " is not in the resources";
        EXPECT_FALSE(reader.read().isNull()) << path.toStdString() << ": " << reader.errorString().toStdString();
    }
    // The absences are real, and still named: a list that outlives its reason fails here.
    for (const QString& path : kAllowedAbsences) {
        EXPECT_TRUE(named.contains(path)) << path.toStdString() << " is no longer named; drop it from the list";
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    }
}

TEST(Resources, FourSmallAnimationsThatMove)
{
    const QStringList movies = QDir(QStringLiteral(":/movies")).entryList();
    EXPECT_EQ(movies.size(), 4) << movies.join(' ').toStdString();
    for (const QString& name : movies) {
        QMovie movie(QStringLiteral(":/movies/") + name);
        ASSERT_TRUE(movie.isValid()) << name.toStdString();
        EXPECT_GT(movie.frameCount(), 1) << name.toStdString();
        ASSERT_TRUE(movie.jumpToFrame(0));
        const QImage first = movie.currentImage();
        EXPECT_LE(first.width(), 64);
        EXPECT_LE(first.height(), 64);
        // Each frame differs from the one before (the picture moves) and shows something.
        QImage previous = first;
        for (int frame = 1; frame < movie.frameCount(); ++frame) {
            ASSERT_TRUE(movie.jumpToNextFrame()) << name.toStdString() << " frame " << frame;
            const QImage image = movie.currentImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_NE(image, previous.convertToFormat(QImage::Format_ARGB32)) << name.toStdString() << " frame " << frame;
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 0;
            EXPECT_GT(opaque, 20) << name.toStdString() << " frame " << frame;
            previous = image;
        }
    }
}

// Collects what Qt says about style sheets while it lives.
class StyleSheetWarnings {
public:
    StyleSheetWarnings()
    {
        std::lock_guard<std::mutex> lock(mutex);
        messages.clear();
        previous = qInstallMessageHandler(&StyleSheetWarnings::Handle);
    }
    ~StyleSheetWarnings() { qInstallMessageHandler(previous); }
    QStringList Messages() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return messages;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(QStringLiteral("QCssParser")) || message.contains(QStringLiteral("style sheet"), Qt::CaseInsensitive) ||
            message.contains(QStringLiteral("stylesheet"), Qt::CaseInsensitive)) {
            std::lock_guard<std::mutex> lock(mutex);
            messages << message;
        }
        if (previous) previous(type, context, message);
    }
    static inline std::mutex mutex;
    static inline QStringList messages;
    static inline QtMessageHandler previous = nullptr;
};

// Polishes and paints a widget and everything in it, which makes the style compute (and
// so parse) every rule that applies to them.
void RenderAll(QWidget* widget)
{
    widget->ensurePolished();
    for (QWidget* child : widget->findChildren<QWidget*>()) child->ensurePolished();
    (void)widget->grab();
}

TEST(StyleSheets, NoSheetOfTheWindowPagesOrDialogsIsRefused)
{
    StyleSheetWarnings warnings;
    {
        CaldrixGUI window;
        window.show();
        RenderAll(&window);
        // Each menu of the bar, opened: the application's menu rules apply only to popups.
        for (QAction* action : window.menuBar()->actions()) {
            QMenu* menu = action->menu();
            ASSERT_TRUE(menu);
            menu->popup(window.mapToGlobal(QPoint(20, 20)));
            QApplication::processEvents();
            RenderAll(menu);
            menu->hide();
        }
        // The pages that are not current are rendered too, and the dialogs the window opens.
        for (QWidget* page : window.findChildren<QWidget*>()) page->ensurePolished();
        std::unique_ptr<QWidget> dialogs[] = {
            std::make_unique<AboutDialog>(),
            std::make_unique<AskPassphraseDialog>(AskPassphraseDialog::ModeUnlock),
            std::make_unique<CoinControlDialog>(),
            std::make_unique<EditAddressDialog>(EditAddressDialog::NewSending),
            std::make_unique<OptionsDialog>(),
            std::make_unique<SignVerifyMessageDialog>(),
        };
        for (auto& dialog : dialogs) RenderAll(dialog.get());
        window.hide();
    }
    EXPECT_TRUE(warnings.Messages().isEmpty()) << warnings.Messages().join('\n').toStdString();
}

}  // namespace
