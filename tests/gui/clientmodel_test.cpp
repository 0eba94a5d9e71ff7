/*
 * Checks a ClientModel against process-wide chain state that the tests set by hand. A test writes
 * nBestHeight, the misc warning or mapAlerts, then calls the model directly, and QSignalSpy counts
 * what it emits. The fixture puts the globals into a known state first and restores or clears them
 * afterwards. The last test goes through uiInterface instead, where a notification reaches the
 * model's signals only after a turn of the event loop.
 */
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "chain/chainstate.h"
#include "chain/status.h"
#include "common/log_capture.h"
#include "gui/models/clientmodel.h"
#include "support/logging.h"
#include "net/alert.h"
#include "support/ui_interface.h"

namespace {

// The model over no chain at all: heights are set by hand, so each test restores them.
class ClientModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedBestHeight = nBestHeight;
        savedBest = pindexBest;
        // Height 0 with no tip is the common start: the warning test expects a height of 0, and
        // the date test needs pindexBest null.
        nBestHeight = 0;
        pindexBest = nullptr;
    }
    void TearDown() override
    {
        nBestHeight = savedBestHeight;
        pindexBest = savedBest;
        // The alert test leaves its entry in the map, and this keeps it from later tests. The map
        // is touched only under its lock, here as in the test.
        LOCK(cs_mapAlerts);
        mapAlerts.clear();
    }
    int savedBestHeight = 0;
    CBlockIndex* savedBest = nullptr;
};

TEST_F(ClientModelTest, PollEmitsOnlyWhenAHeightChanged)
{
    ClientModel model(nullptr);
    QSignalSpy spy(&model, &ClientModel::numBlocksChanged);
    // Read rather than written as a number, so the test holds for whatever the process reports.
    const int peers = GetNumBlocksOfPeers();
    nBestHeight = 7;
    model.updateTimer();
    // The height goes from 0 to 7 once, so this second poll must stay silent. The step to 8 then
    // brings the total to 2.
    model.updateTimer();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 7);
    EXPECT_EQ(spy[0][1].toInt(), peers);
    nBestHeight = 8;
    model.updateTimer();
    EXPECT_EQ(spy.count(), 2);
}

// A warning raised between blocks (damaged wallet keys found by an unlock) reaches the
// window with the next poll, not only with the next block.
TEST_F(ClientModelTest, PollEmitsWhenTheStatusBarWarningsChange)
{
    const std::string strSaved = GetMiscWarning();
    ClientModel model(nullptr);
    // This poll takes in the present state before the spy exists, so only the changes made below
    // are counted.
    model.updateTimer();
    QSignalSpy spy(&model, &ClientModel::numBlocksChanged);
    SetMiscWarning("Warning: something to see");
    model.updateTimer();
    model.updateTimer();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 0) << "the height as it is";
    SetMiscWarning(strSaved);
    model.updateTimer();
    EXPECT_EQ(spy.count(), 2) << "and once more when it goes";
}

TEST_F(ClientModelTest, StartupHeightIsFixedAtTheFirstCall)
{
    ClientModel model(nullptr);
    // Set after the model is built at height 0, so the 3 shows that the value is taken at the
    // first call and not in the constructor.
    nBestHeight = 3;
    EXPECT_EQ(model.getNumBlocksAtStartup(), 3);
    nBestHeight = 30;
    EXPECT_EQ(model.getNumBlocksAtStartup(), 3);
    EXPECT_EQ(model.getNumBlocks(), 30);
}

TEST_F(ClientModelTest, LastBlockDateWithoutABlockIsTheFixedDate)
{
    ClientModel model(nullptr);
    EXPECT_EQ(model.getLastBlockDate().toUTC(),
              QDateTime(QDate(2014, 2, 24), QTime(6, 0, 0), Qt::UTC));
}

TEST_F(ClientModelTest, AlertsRaiseANoticeOnlyWhenNewAndKnown)
{
    ClientModel model(nullptr);
    CAlert alert;
    alert.nExpiration = 2000000000;
    alert.strStatusBar = "";  // an empty text is still a notice
    const uint256 hash = alert.GetHash();
    {
        LOCK(cs_mapAlerts);
        mapAlerts[hash] = alert;
    }
    const QString hex = QString::fromStdString(hash.GetHex());

    // One stored alert goes through three statuses, and only CT_NEW gives a notice. The last row
    // is new too, but its hash is not in the map, so no notice comes.
    struct Case {
        QString hash;
        int status;
        int errors;
    } cases[] = {
        {hex, CT_NEW, 1},
        {hex, CT_UPDATED, 0},
        {hex, CT_DELETED, 0},
        {QString::fromStdString(uint256(5).GetHex()), CT_NEW, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Fresh spies for each row start the counts at 0. Each row must emit numBlocksChanged
        // once, even for the unknown hash.
        QSignalSpy errors(&model, &ClientModel::error);
        QSignalSpy blocks(&model, &ClientModel::numBlocksChanged);
        model.updateAlert(c.hash, c.status);
        ASSERT_EQ(errors.count(), c.errors);
        EXPECT_EQ(blocks.count(), 1);
        if (c.errors) {
            EXPECT_EQ(errors[0][0].toString(), QStringLiteral("Network Alert"));
            EXPECT_EQ(errors[0][1].toString(), QString());
            EXPECT_FALSE(errors[0][2].toBool());
        }
    }
}

TEST_F(ClientModelTest, CoreSignalsArePostedToTheSlotsAndLogged)
{
    // Held by pointer so that the test can destroy the model halfway and notify again.
    auto model = std::make_unique<ClientModel>(nullptr);
    QSignalSpy connections(model.get(), &ClientModel::numConnectionsChanged);
    QSignalSpy blocks(model.get(), &ClientModel::numBlocksChanged);
    LogCapture log;
    uiInterface.NotifyNumConnectionsChanged(4);
    uiInterface.NotifyAlertChanged(uint256(9), CT_UPDATED);
    EXPECT_EQ(connections.count(), 0) << "handlers only post";
    QCoreApplication::processEvents();
    ASSERT_EQ(connections.count(), 1);
    EXPECT_EQ(connections[0][0].toInt(), 4);
    EXPECT_EQ(blocks.count(), 1);
    EXPECT_NE(log.Text().find("NotifyAlertChanged " + uint256(9).GetHex() + " status=1\n"), std::string::npos);

    // Once destroyed, the model is no longer called.
    model.reset();
    // Nothing is compared here: a handler still connected would call into the destroyed model, so
    // getting through is the check.
    uiInterface.NotifyNumConnectionsChanged(5);
    QCoreApplication::processEvents();
}

}  // namespace
