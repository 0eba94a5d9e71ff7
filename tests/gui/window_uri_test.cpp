#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QStackedWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include "crypto/base58.h"
#include "crypto/key.h"
#include "gui/caldrixgui.h"
#include "gui/pages/sendcoinsdialog.h"
#include "gui/util/paymenturi.h"
#include "gui/widgets/sendcoinsentry.h"

namespace {

// The data of a drop from another program: the platform hands the URI list over as the
// sender wrote it (an in-process QMimeData would turn the list into URLs at once).
class PlatformDrop : public QMimeData {
public:
    explicit PlatformDrop(const QByteArray& uriList) : list(uriList) {}
    QStringList formats() const override { return {QStringLiteral("text/uri-list")}; }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override
    {
        return mimeType == QStringLiteral("text/uri-list") ? QVariant(list) : QVariant();
    }

private:
    QByteArray list;
};

// Payment URIs reach the window through the bridge (handleURI) or a drop, and go on to
// the send page, which takes or refuses them.
class WindowUriTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CKey key;
        key.MakeNewKey(true);
        address = QString::fromStdString(CCaldrixAddress(CDestination(key.GetPubKey().GetID())).ToString());
        stack = window.findChild<QStackedWidget*>();
        page = window.findChild<SendCoinsDialog*>();
        ASSERT_TRUE(stack && page);
        ASSERT_NE(stack->currentWidget(), page);
    }
    QString PayTo() const
    {
        const QList<SendCoinsEntry*> rows = page->findChildren<SendCoinsEntry*>();
        return rows.isEmpty() ? QString() : rows.first()->getValue().address;
    }
    // A drop as a browser makes it: the URI list as written.
    void Drop(const QStringList& uris)
    {
        PlatformDrop data((uris.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        // The application hands a drop only to the widget that took the drag's entry.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
    }

    CaldrixGUI window;
    QStackedWidget* stack = nullptr;
    SendCoinsDialog* page = nullptr;
    QString address;
};

TEST_F(WindowUriTest, HandedUriFillsTheSendPageAndShowsIt)
{
    QMetaObject::invokeMethod(&window, "handleURI", Q_ARG(QString, QStringLiteral("mosVantrel:") + address));
    EXPECT_EQ(stack->currentWidget(), page);
    EXPECT_EQ(PayTo(), address);
}

TEST_F(WindowUriTest, RefusedUriLeavesThePageWhereItWas)
{
    QWidget* before = stack->currentWidget();
    QMetaObject::invokeMethod(&window, "handleURI", Q_ARG(QString, QStringLiteral("other:") + address));
    QMetaObject::invokeMethod(&window, "handleURI", Q_ARG(QString, QStringLiteral("mosVantrel:1nvalid")));
    EXPECT_EQ(stack->currentWidget(), before);
    EXPECT_EQ(PayTo(), QString());
}

TEST_F(WindowUriTest, DropWithOneGoodUriSwitchesToTheSendPage)
{
    QWidget* before = stack->currentWidget();
    Drop({QStringLiteral("mosVantrel:1nvalid")});
    EXPECT_EQ(stack->currentWidget(), before);

    Drop({QStringLiteral("mosVantrel:1nvalid"), QStringLiteral("mosVantrel:") + address});
    EXPECT_EQ(stack->currentWidget(), page);
    EXPECT_EQ(PayTo(), address);
}

TEST(DroppedUris, KeepTheSchemeAsWritten)
{
    PlatformDrop list("# a comment\r\nmosVantrel:abc?label=a%20b\r\n\r\nhttp://x/\r\n");
    EXPECT_EQ(GUIUtil::droppedURIs(&list),
              QStringList({QStringLiteral("mosVantrel:abc?label=a%20b"), QStringLiteral("http://x/")}));
    // Parsed as URLs the scheme would be lower case, which the parser refuses.
    EXPECT_FALSE(GUIUtil::parseCaldrixURI(list.urls().at(0).toString(), nullptr));
    EXPECT_TRUE(GUIUtil::parseCaldrixURI(GUIUtil::droppedURIs(&list).at(0), nullptr));

    QMimeData text;
    text.setText(QStringLiteral("mosVantrel:abc"));
    EXPECT_TRUE(GUIUtil::droppedURIs(&text).isEmpty());
}

}  // namespace
