/*
 * Feeds payment URIs to both overloads of GUIUtil::parseCaldrixURI and checks the verdict and the
 * SendCoinsRecipient it fills. The text overload runs through a table, the QUrl overload through
 * one accepted and one refused address.
 */
#include <QUrl>

#include <gtest/gtest.h>

#include "gui/util/paymenturi.h"

namespace {

// The last three fields are compared only when ok is true; refused rows leave them empty or zero.
struct UriCase {
    const char* uri;
    bool ok;
    const char* address;
    const char* label;
    // In base units, 100000000 to the coin: amount=1.5 gives 150000000, and a ninth decimal is
    // refused, not rounded.
    qint64 amount;
};
// Of a repeated key the last value counts, so amounts 1, empty and 3 give 300000000. An unknown
// key is ignored, but with req- before it the whole URI is refused.
const UriCase kUriCases[] = {
    {"mosVantrel:MNqJ5bvD8kTfRyAS7gpW3uVxcZ1sLhE2Qa", true, "MNqJ5bvD8kTfRyAS7gpW3uVxcZ1sLhE2Qa", "", 0},
    {"mosVantrel://MNqJ5bvD8kTfRyAS7gpW3uVxcZ1sLhE2Qa", true, "MNqJ5bvD8kTfRyAS7gpW3uVxcZ1sLhE2Qa", "", 0},
    {"mosVantrel:MNq?amount=1.5", true, "MNq", "", 150000000},
    {"mosVantrel:MNq?amount=1.000000001", false, "", "", 0},
    {"mosVantrel:MNq?amount=abc", false, "", "", 0},
    {"mosVantrel:MNq?amount=", true, "MNq", "", 0},
    {"mosVantrel:MNq?req-amount=", true, "MNq", "", 0},
    {"mosVantrel:MNq?req-amount=2", true, "MNq", "", 200000000},
    {"mosVantrel:MNq?amount=1&amount=&amount=3", true, "MNq", "", 300000000},
    {"mosVantrel:MNq?label=Shop%20one&label=Shop%20two", true, "MNq", "Shop two", 0},
    {"mosVantrel:MNq?req-label=Rent", true, "MNq", "Rent", 0},
    {"mosVantrel:MNq?label=%C3%A9t%C3%A9%26more", true, "MNq", "\xC3\xA9t\xC3\xA9&more", 0},
    {"mosVantrel:MNq?message=hello", true, "MNq", "", 0},
    {"mosVantrel:MNq?req-message=hello", false, "", "", 0},
    {"mosVantrel:MNq?label=a&req-other=1&amount=1", false, "", "", 0},
    {"othercoin:MNq?amount=1", false, "", "", 0},
    {"MOSVANTREL:MNq", false, "", "", 0},
    {"mosvantrel:MNq", false, "", "", 0},
    {"MNqJ5bvD8kTfRyAS7gpW3uVxcZ1sLhE2Qa", false, "", "", 0},
};

TEST(PaymentURI, ParsesAddressLabelAndAmount)
{
    for (const auto& c : kUriCases) {
        SendCoinsRecipient rv;
        // A sentinel that shows whether a refused URI wrote to the record before failing.
        rv.address = QStringLiteral("untouched");
        EXPECT_EQ(GUIUtil::parseCaldrixURI(QString::fromUtf8(c.uri), &rv), c.ok) << c.uri;
        // A null record asks for the verdict alone, which must not change.
        EXPECT_EQ(GUIUtil::parseCaldrixURI(QString::fromUtf8(c.uri), nullptr), c.ok) << c.uri;
        if (c.ok) {
            EXPECT_EQ(rv.address.toStdString(), c.address) << c.uri;
            EXPECT_EQ(rv.label.toStdString(), c.label) << c.uri;
            EXPECT_EQ(rv.amount, c.amount) << c.uri;
        } else {
            EXPECT_EQ(rv.address, QStringLiteral("untouched")) << "a refused URI leaves the record: " << c.uri;
        }
    }
}

TEST(PaymentURI, UrlOverloadNeedsTheSchemeAndTheOneColonForm)
{
    SendCoinsRecipient rv;
    // QUrl keeps its scheme in lower case, so the capital V is lost before this overload looks.
    EXPECT_TRUE(GUIUtil::parseCaldrixURI(QUrl(QStringLiteral("mosVantrel:MNq?amount=0.5")), &rv));
    EXPECT_EQ(rv.address, QStringLiteral("MNq"));
    EXPECT_EQ(rv.amount, 50000000);
    EXPECT_FALSE(GUIUtil::parseCaldrixURI(QUrl(QStringLiteral("http://example.invalid/?amount=1")), &rv));
}

}  // namespace
