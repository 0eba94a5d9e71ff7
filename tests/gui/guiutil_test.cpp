/*
 * Calls the GUI helper functions with fixed inputs and compares the text, flags or widget state
 * that comes back. The tooltip tests send a tip through a real event filter on a throwaway label
 * and read back what it left; the size tests lay that result out in a second label. The window
 * language and the application's layout direction are process-wide, so the tests that change them
 * put them back before they end, or later tests would inherit them.
 */
#include <QApplication>
#include <QDateTime>
#include <QDoubleValidator>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QThread>
#include <QTimeZone>
#include <QToolTip>

#include <gtest/gtest.h>

#include <vector>

#include "gui/util/guiutil.h"
#include "node/help.h"

namespace {

TEST(GUIUtil, HtmlEscapeEscapesMarkupAndOptionallyBreaksLines)
{
    EXPECT_EQ(GUIUtil::HtmlEscape(QStringLiteral("a<b\nc")), QStringLiteral("a&lt;b\nc"));
    // With the flag set, "<br>" goes in front of the newline and the newline itself stays.
    EXPECT_EQ(GUIUtil::HtmlEscape(QStringLiteral("a<b\nc"), true), QStringLiteral("a&lt;b<br>\nc"));
    EXPECT_EQ(GUIUtil::HtmlEscape(QStringLiteral("<script>&\"x\"</script>")),
              QStringLiteral("&lt;script&gt;&amp;&quot;x&quot;&lt;/script&gt;"));
    // The std::string form is read as UTF-8: the two bytes C3 A9 must come out as one accented
    // letter, not as two Latin-1 characters.
    EXPECT_EQ(GUIUtil::HtmlEscape(std::string("caf\xC3\xA9 <b>"), false), QString::fromUtf8("caf\xC3\xA9 &lt;b&gt;"));
}

TEST(GUIUtil, DirectionControlsAreStrippedAndLettersKept)
{
    struct Case {
        const char* name;
        QString text;
        QString shown;
    };
    // U+202E is the right-to-left override. Left open, it makes whatever is displayed after it run
    // backwards.
    const QString rlo = QString(QChar(0x202E));
    const QString hebrew = QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");  // shalom
    const QString arabic = QString::fromUtf8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7");  // marhaba
    std::vector<Case> cases = {
        {"empty", QString(), QString()},
        {"plain", QStringLiteral("rent <b>&</b>"), QStringLiteral("rent <b>&</b>")},
        {"an override left open", QStringLiteral("pay") + rlo, QStringLiteral("pay")},
        {"mixed", QStringLiteral("shop ") + rlo + QStringLiteral("live") + QChar(0x202C) + QStringLiteral(" 12.34"),
         QStringLiteral("shop live 12.34")},
        {"only controls", QString(QChar(0x2066)) + QChar(0x200F) + QChar(0x2069), QString()},
        {"Hebrew with marks", hebrew + QChar(0x200F) + QStringLiteral(" 5") + QChar(0x200E), hebrew + QStringLiteral(" 5")},
        {"Arabic with its letter mark", QString(QChar(0x061C)) + arabic, arabic},
        // Characters next to the controls are not controls: the joiners, the space and the
        // letters around the ranges stay.
        {"neighbours kept", QString(QChar(0x200D)) + QChar(0x2029) + QChar(0x202F) + QChar(0x2065) + QChar(0x206A),
         QString(QChar(0x200D)) + QChar(0x2029) + QChar(0x202F) + QChar(0x2065) + QChar(0x206A)},
    };
    // One case for each of the twelve controls, set between two letters, so that a single control
    // that slips through fails alone: "a", U+2066, "b" must give exactly "ab".
    for (char16_t u : {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069, 0x200E, 0x200F, 0x061C})
        cases.push_back({"each control", QStringLiteral("a") + QChar(u) + QStringLiteral("b"), QStringLiteral("ab")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString units;
        // The controls are invisible in a failure message, so the input is also spelled out as
        // code units, for example " U+0061 U+202e".
        for (const QChar ch : c.text) units += QStringLiteral(" U+%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        EXPECT_EQ(GUIUtil::stripDirectionControls(c.text), c.shown) << units.toStdString();
    }
}

// What the application-wide filter leaves on a label after the tooltip is set.
QString FilteredToolTip(const QString& tip)
{
    QLabel label;
    GUIUtil::ToolTipToRichTextFilter filter(80);
    // The filter has to be in place before the tip is set: setToolTip() sends a ToolTipChange
    // event at once, so the filter has already done its work when toolTip() is read on the next
    // line.
    label.installEventFilter(&filter);
    label.setToolTip(tip);
    return label.toolTip();
}

TEST(GUIUtil, ToolTipFilterTurnsLongPlainTipsIntoEscapedRichText)
{
    // 79 letters and one "<" make exactly 80, the threshold. The "<" would turn into "&lt;" if a
    // tip of this length were converted after all.
    const QString tip80 = QString(QLatin1Char('a')).repeated(79) + QLatin1Char('<');
    ASSERT_EQ(tip80.size(), 80);
    EXPECT_EQ(FilteredToolTip(tip80), tip80) << "80 characters stay as they are";

    // One character over the threshold. The last two characters are the ones that need converting,
    // so the tail of the result shows both the escape and the line break.
    const QString tip81 = QString(QLatin1Char('a')).repeated(79) + QStringLiteral("<\n");
    ASSERT_EQ(tip81.size(), 81);
    const QString rich81 = FilteredToolTip(tip81);
    // The table's width is left open here; only the markup before and after the number is fixed.
    EXPECT_TRUE(rich81.startsWith(QStringLiteral("<qt><table width=\""))) << rich81.toStdString();
    EXPECT_TRUE(rich81.endsWith(QStringLiteral("\"><tr><td>") + QString(QLatin1Char('a')).repeated(79) +
                                QStringLiteral("&lt;<br>\n</td></tr></table><qt/>")))
        << rich81.toStdString();

    // 3 + 90 + 4 = 97 characters, well over the threshold: the tip is spared because it already is
    // rich text, not because it is short.
    const QString rich = QStringLiteral("<b>") + QString(QLatin1Char('x')).repeated(90) + QStringLiteral("</b>");
    EXPECT_EQ(FilteredToolTip(rich), rich) << "rich text is not touched";
    // A leading "<qt>" is enough to count as rich text, even without a closing tag. At 94
    // characters this tip is over the threshold too.
    const QString qt = QStringLiteral("<qt>") + QString(QLatin1Char('y')).repeated(90);
    EXPECT_EQ(FilteredToolTip(qt), qt);
}

// A tooltip label lays rich text out as QLabel does: shorter texts once went into a column
// of half or a quarter of 80 average characters.
QSize ToolTipLabelSize(const QString& tip)
{
    QLabel label;
    // The label takes the tooltip font because the caller measures the result against the metrics
    // of that same font.
    label.setFont(QToolTip::font());
    label.setWordWrap(true);
    label.setText(FilteredToolTip(tip));
    return label.sizeHint();
}

TEST(GUIUtil, LongToolTipsWrapIntoReadableLines)
{
    const QFontMetrics metrics(QToolTip::font());
    // The bounds below are multiples of the font's own average width and line spacing, since sizes
    // in pixels differ from one machine's font to the next. With an average width of 7 pixels the
    // accepted range is 350 to 434.
    const int averageChar = metrics.averageCharWidth();
    const QString sentence = QStringLiteral("Optional transaction fee per kB that helps make sure your transactions "
                                            "are processed quickly. Most transactions are 1 kB.");
    // Checked first, because a tip of 80 characters or fewer stays plain and would say nothing
    // about the table's layout.
    ASSERT_GT(sentence.size(), 80);
    // Lines of about 60 characters, not a column of 30 or fewer (six lines and more).
    const QSize latin = ToolTipLabelSize(sentence);
    EXPECT_GE(latin.width(), 50 * averageChar) << latin.width();
    EXPECT_LE(latin.width(), 62 * averageChar) << latin.width();
    EXPECT_LE(latin.height(), 4 * metrics.lineSpacing()) << latin.height();

    // Japanese of about 90 characters: as wide as the Latin lines, not a dozen signs a line.
    const QString japanese = QString::fromUtf8("取引を速やかに処理してもらうための、1 kB あたりの任意の取引手数料です。").repeated(3);
    ASSERT_GT(japanese.size(), 80);
    EXPECT_GE(ToolTipLabelSize(japanese).width(), 50 * averageChar);

    // A text just over the threshold keeps its own width: one line.
    const QString line81 = QString(QLatin1Char('x')).repeated(81);
    // Two line spacings leave room for a single line and its margins.
    EXPECT_LE(ToolTipLabelSize(line81).height(), 2 * metrics.lineSpacing());
}

TEST(GUIUtil, SaveNameGetsTheSuffixOfTheChosenFilter)
{
    EXPECT_EQ(GUIUtil::filterSuffix(QStringLiteral("Comma separated file (*.csv)")), QStringLiteral("csv"));
    EXPECT_EQ(GUIUtil::filterSuffix(QStringLiteral("Wallet Data (*.dat)")), QStringLiteral("dat"));
    // A filter without a pattern yields no suffix, and addFilterSuffix() leaves the name alone
    // when the suffix is empty, as the last check of this test shows.
    EXPECT_EQ(GUIUtil::filterSuffix(QStringLiteral("All files")), QString());
    EXPECT_EQ(GUIUtil::filterSuffix(QString()), QString());

    const QString csv = QStringLiteral("csv");
    EXPECT_EQ(GUIUtil::addFilterSuffix(QStringLiteral("/tmp/export"), csv), QStringLiteral("/tmp/export.csv"));
    // A trailing dot is completed, not doubled: "export." must not become "export..csv".
    EXPECT_EQ(GUIUtil::addFilterSuffix(QStringLiteral("/tmp/export."), csv), QStringLiteral("/tmp/export.csv"));
    // A suffix the user typed wins over the filter's, so the result is not "export.txt.csv".
    EXPECT_EQ(GUIUtil::addFilterSuffix(QStringLiteral("/tmp/export.txt"), csv), QStringLiteral("/tmp/export.txt"));
    EXPECT_EQ(GUIUtil::addFilterSuffix(QString(), csv), QString()) << "a cancelled dialog gets no suffix";
    EXPECT_EQ(GUIUtil::addFilterSuffix(QStringLiteral("/tmp/export"), QString()), QStringLiteral("/tmp/export"));
}

TEST(GUIUtil, DateTimeIsTheShortLocalDateAndHoursMinutes)
{
    // The expected text is built from the same instant in local time, so the check holds in every
    // time zone. It uses the system locale and so relies on no window language being set.
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0);
    EXPECT_EQ(GUIUtil::dateTimeStr(0), QLocale::system().toString(epoch.date(), QLocale::ShortFormat) +
                                           QStringLiteral(" ") + epoch.toString(QStringLiteral("hh:mm")));
    // Read as an unsigned 32-bit count: -1 is the last second of 2106.
    EXPECT_EQ(GUIUtil::dateTimeStr(-1), GUIUtil::dateTimeStr(QDateTime::fromSecsSinceEpoch(4294967295LL)));
}

TEST(GUIUtil, DatesFollowTheWindowLanguageInOneKindOfDigits)
{
    const QDateTime christmas(QDate(2018, 12, 25), QTime(21, 5));
    struct Case {
        const char* language;
        QLocale::Language dates;
    };
    // The test process runs in the C locale: a language of the window wins over it; one
    // Qt has no locale of keeps the system's forms.
    const Case cases[] = {{"de", QLocale::German}, {"ar", QLocale::Arabic}, {"ja", QLocale::Japanese},
                          {"pam", QLocale::system().language()}, {"", QLocale::system().language()}};
    for (const Case& c : cases) {
        // Each call replaces the language set by the one before, so the cases need no reset in
        // between.
        GUIUtil::setUiLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(GUIUtil::uiLocale().language(), c.dates) << c.language;
    }
    // In Arabic the date and the time both take Arabic-Indic digits.
    GUIUtil::setUiLanguage(QStringLiteral("ar"));
    const QString arabic = GUIUtil::dateTimeStr(christmas);
    // The text is already taken, so the language is dropped before the checks. The date test above
    // compares with the system's forms and needs it unset.
    GUIUtil::setUiLanguage(QString());
    // A single ASCII digit fails this, so a translated date beside an untranslated "21:05" is
    // caught.
    EXPECT_FALSE(arabic.contains(QRegularExpression(QStringLiteral("[0-9]")))) << arabic.toStdString();
    EXPECT_TRUE(arabic.contains(QChar(0x0662))) << arabic.toStdString();  // the "2" of 21:05 and 2018
}

TEST(GUIUtil, NumbersReadLeftToRightUnderTheirCaptions)
{
    for (const Qt::LayoutDirection window : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(window);
        // Created after the direction is set, so that the label starts out with the direction of
        // the window under test.
        QLabel value;
        value.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        GUIUtil::showLeftToRight(&value);
        EXPECT_EQ(value.layoutDirection(), Qt::LeftToRight);
        // Qt mirrors a plain AlignLeft in a right-to-left widget. Once the label itself is forced
        // left to right that mirroring is gone, so in a right-to-left window the helper has to
        // name the right side outright, with AlignAbsolute to stop it from being flipped.
        const Qt::Alignment side = window == Qt::RightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft;
        EXPECT_EQ(value.alignment(), side | Qt::AlignVCenter) << int(window);
    }
    // Back to the direction the catalogues choose, as the other tests expect.
    QApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
}

TEST(GUIUtil, BlockingConnectionIsDirectOnlyOnTheGuiThread)
{
    // A blocking queued call to the thread that makes it would wait for itself forever, so the GUI
    // thread has to get a direct connection.
    EXPECT_EQ(GUIUtil::blockingGUIThreadConnection(), Qt::DirectConnection);
    // Starts as a value neither thread should return, so the last check also fails if the worker
    // never ran.
    Qt::ConnectionType fromWorker = Qt::AutoConnection;
    QThread* worker = QThread::create([&fromWorker] { fromWorker = GUIUtil::blockingGUIThreadConnection(); });
    worker->start();
    // The worker writes to a local variable through a reference. Waiting for it to finish makes
    // the later read free of a race and the delete allowed.
    worker->wait();
    delete worker;
    EXPECT_EQ(fromWorker, Qt::BlockingQueuedConnection);
}

TEST(GUIUtil, AddressAndAmountWidgets)
{
    // Declared before the two line edits, which are its children on the stack: they are destroyed
    // first and leave the parent, so it does not try to delete them.
    QWidget parent;
    QLineEdit address(&parent);
    GUIUtil::setupAddressWidget(&address, &parent);
    EXPECT_EQ(address.maxLength(), 35);
    ASSERT_NE(address.validator(), nullptr);
    // A line edit does not own its validator. Here the parent does, so the validator lives as long
    // as the parent.
    EXPECT_EQ(address.validator()->parent(), &parent);
    EXPECT_EQ(address.font().family(), QStringLiteral("Monospace"));
    EXPECT_EQ(GUIUtil::caldrixAddressFont().styleHint(), QFont::Monospace);

    QLineEdit amount(&parent);
    GUIUtil::setupAmountWidget(&amount, &parent);
    // The cast gives null for a missing validator as well as for one of another type, and the
    // assertion stops the test before it is used.
    const auto* validator = qobject_cast<const QDoubleValidator*>(amount.validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->decimals(), 8);
    EXPECT_EQ(validator->bottom(), 0.0);
    // A validator otherwise takes the default locale, with that locale's decimal point and
    // grouping.
    EXPECT_EQ(validator->locale(), GUIUtil::plainNumberLocale());
    EXPECT_EQ(amount.alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

TEST(GUIUtil, HelpBoxHasHeaderCoreAndUiOptions)
{
    GUIUtil::HelpMessageBox help;
    const QString text = help.consoleText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("mosVantrel-Qt version ")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\nUsage:\n  mosVantrel-qt [command-line options]                     \n\n")));
    // The node's own help text has to appear unchanged, so its options are not repeated here.
    EXPECT_TRUE(text.contains(QString::fromStdString(HelpMessage())));
    EXPECT_TRUE(text.endsWith(QStringLiteral(
        "UI options:\n"
        "  -lang=<lang>           Set language, for example \"de_DE\" (default: system locale)\n"
        "  -min                   Start minimized\n"
        "  -splash                Show splash screen on startup (default: 1)\n")));
    // The padding belongs to the message text itself, so trimming or shortening the run of 50 em
    // spaces fails here.
    EXPECT_TRUE(help.text().endsWith(QString(QChar(0x2003)).repeated(50)));
    EXPECT_EQ(help.textFormat(), Qt::PlainText);
    EXPECT_FALSE(GUIUtil::GetStartOnSystemStartup());
    EXPECT_FALSE(GUIUtil::SetStartOnSystemStartup(true));
}

}  // namespace
