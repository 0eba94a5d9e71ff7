// The main window and its dialogs under a dark desktop palette: the window keeps its own grounds (the
// background picture, the white menu and status bars, the pages' boxes), so every text it
// draws on them must still read, whatever colour the palette gives text.
#include <QAction>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chain/chainstate.h"
#include "gui/caldrixgui.h"
#include "gui/dialogs/aboutdialog.h"
#include "gui/dialogs/askpassphrasedialog.h"
#include "gui/dialogs/editaddressdialog.h"
#include "gui/dialogs/optionsdialog.h"
#include "gui/dialogs/rpcconsole.h"
#include "gui/dialogs/signverifymessagedialog.h"
#include "gui/models/clientmodel.h"
#include "gui_test_util.h"
#include "net/netbase.h"
#include "net/node.h"
#include "primitives/block.h"

namespace {

// Every label of the widget that shows text, on the page or tab shown, read at 3 to 1 at
// least against the ground it lies on. Returns how many were read.
int ExpectLabelsReadable(QWidget* top, const std::string& where)
{
    const QImage shot = top->grab().toImage();
    int read = 0;
    for (QLabel* label : top->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(top) || label->text().trimmed().isEmpty()) continue;
        // Pictures, and the labels of the links page's explorer, which its box of 0 by 0 hides.
        if (label->text().contains(QStringLiteral("<img")) || label->visibleRegion().isEmpty()) continue;
        const QRect area(label->mapTo(top, label->contentsRect().topLeft()), label->contentsRect().size());
        if (!shot.rect().contains(area)) continue;
        EXPECT_GE(InkContrast(shot.copy(area)), 3.0)
            << where << ": " << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
        ++read;
    }
    return read;
}

// The window built under the dark palette, over a client model with one peer and a best
// block half an hour old, so that the status bar shows the download's progress.
class DarkWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        savedBest = pindexBest;
        savedHeight = nBestHeight;
        peer = std::make_unique<CNode>(CService(CNetAddr("10.1.2.3"), 56740));
        {
            LOCK(cs_vNodes);
            vNodes.push_back(peer.get());
        }
        best.nTime = static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch() - 30 * 60);
        pindexBest = &best;
        window = std::make_unique<CaldrixGUI>();
        model = std::make_unique<ClientModel>(nullptr);
        window->setClientModel(model.get());
    }
    void TearDown() override
    {
        window->setClientModel(nullptr);
        window.reset();
        model.reset();
        {
            LOCK(cs_vNodes);
            vNodes.clear();
        }
        pindexBest = savedBest;
        nBestHeight = savedHeight;
        QApplication::setPalette(saved);
    }
    QAction* Action(const QString& text) const
    {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == text) return a;
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }
    QPalette saved;
    CBlockIndex best;
    CBlockIndex* savedBest = nullptr;
    int savedHeight = 0;
    std::unique_ptr<CNode> peer;
    std::unique_ptr<ClientModel> model;
    std::unique_ptr<CaldrixGUI> window;
};

TEST_F(DarkWindowTest, EveryPageAndTheProgressReadOnTheirGrounds)
{
    window->show();
    window->setNumBlocks(500, 1000);
    QLabel* progress = window->findChild<QLabel*>(QStringLiteral("progressBarLabel"));
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(progress->isVisibleTo(window.get()));
    for (const char* tab : {"&Overview", "&Send", "&Receive", "&Transactions", "&Address Book", "&Links"}) {
        QAction* action = Action(QString::fromLatin1(tab));
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_GT(ExpectLabelsReadable(window.get(), tab), 0) << tab;
    }
}

// The dialogs, each on its own under the dark palette, every tab of each.
TEST(DarkDialogs, EveryLabelReadsOnItsGround)
{
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    std::vector<std::pair<std::string, std::unique_ptr<QWidget>>> dialogs;
    dialogs.emplace_back("about", std::make_unique<AboutDialog>());
    dialogs.emplace_back("options", std::make_unique<OptionsDialog>());
    dialogs.emplace_back("sign and verify", std::make_unique<SignVerifyMessageDialog>());
    dialogs.emplace_back("encrypt", std::make_unique<AskPassphraseDialog>(AskPassphraseDialog::ModeEncrypt));
    dialogs.emplace_back("unlock", std::make_unique<AskPassphraseDialog>(AskPassphraseDialog::ModeUnlockForStaking));
    dialogs.emplace_back("edit address", std::make_unique<EditAddressDialog>(EditAddressDialog::NewSending));
    dialogs.emplace_back("console", std::make_unique<RPCConsole>());
    for (auto& [name, dialog] : dialogs) {
        SCOPED_TRACE(name);
        dialog->show();
        QTabWidget* tabs = dialog->findChild<QTabWidget*>();
        int read = 0;
        for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
            if (tabs) tabs->setCurrentIndex(tab);
            read += ExpectLabelsReadable(dialog.get(), name + " tab " + std::to_string(tab));
        }
        EXPECT_GT(read, 0);
        dialog->hide();
    }
    dialogs.clear();
    QApplication::setPalette(saved);
}

}  // namespace
