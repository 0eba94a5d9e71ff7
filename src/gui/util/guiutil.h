// GUIUtil: small helpers shared by the windows: dates, the address font and the set-up
// of address and amount edits, HTML escaping, clipboard copies, the save dialog that
// adds the suffix, the connection kind of calls that must wait for the GUI thread,
// window coverage, the debug log, start at login, the long-tooltip filter and the
// command-line help box. GUI thread only, except blockingGUIThreadConnection. The
// payment-URI parser of this namespace lives in paymenturi.h.
#pragma once

#include <QLocale>
#include <QMessageBox>
#include <QObject>
#include <QString>

#include <string>

class QAbstractItemView;
class QDateTime;
class QFont;
class QLabel;
class QLineEdit;
class QPoint;
class QWidget;

namespace GUIUtil {

// The language the window speaks (the name -lang or the system locale gave, "de" or
// "pt_BR"); set once at start-up, before any window exists.
void setUiLanguage(const QString& name);
// The locale dates are written in: the system's when it speaks the window's language
// (its own regional forms), else the window language's, so that a date never reads in
// another language than the text around it. The system's when no language was set.
QLocale uiLocale();
// Numbers as the core reads them, for the checks of fields whose text it parses: the C
// locale's digits and point, and no group separator (under a German locale "9.050" would
// otherwise pass as 9050 and then read as no number).
QLocale plainNumberLocale();

// The short date of uiLocale(), a blank and "hh:mm" in the same locale's digits.
QString dateTimeStr(const QDateTime& datetime);
// The seconds are read as an unsigned 32-bit count, as block and wallet times are.
QString dateTimeStr(qint64 nTime);

QFont caldrixAddressFont();

// At most 35 characters, the address validator (owned by parent) and the address font.
void setupAddressWidget(QLineEdit* widget, QWidget* parent);
// A validator for 8 decimals from 0 (owned by parent), right aligned.
void setupAmountWidget(QLineEdit* widget, QWidget* parent);

// "<", ">", "&" and the double quote as entities; with multiLine each "\n" also
// gets a "<br>" before it. Every outside text shown in a rich-text label goes through
// here, so a label or an alert can never inject markup.
QString HtmlEscape(const QString& str, bool fMultiLine = false);
QString HtmlEscape(const std::string& str, bool fMultiLine = false);

// The text without the Unicode direction controls (the embeddings and overrides U+202A to
// U+202E, the isolates U+2066 to U+2069, the marks U+200E, U+200F and U+061C), for showing
// a text from outside (a label, a comment) inside a line the program composes: an override
// left open in a label would otherwise reverse the amount and the address that follow it.
// Letters of right-to-left scripts are kept; the stored text is the caller's to keep as is.
// Not part of HtmlEscape, which also serves the program's own texts and the console, whose
// replies must show what the node sent.
QString stripDirectionControls(const QString& text);

// Copies the first selected row's data of the column in role to the clipboard.
void copyEntryData(QAbstractItemView* view, int column, int role = Qt::EditRole);

// The suffix of a filter such as "Comma separated file (*.csv)"; empty without one.
QString filterSuffix(const QString& filter);
// name with "." and the suffix appended when it has no suffix of its own.
QString addFilterSuffix(const QString& name, const QString& suffix);
// A save dialog; the chosen name gets the selected filter's suffix when it has none.
// Empty when cancelled. selectedSuffixOut, when given, gets the selected suffix.
QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        QString* selectedSuffixOut = nullptr);

// Direct on the GUI thread, blocking queued from any other thread.
Qt::ConnectionType blockingGUIThreadConnection();

// The top-level window of the widget found at p (in w's coordinates) on screen is w's.
bool checkPoint(const QPoint& p, const QWidget* w);
// True when any corner or the centre of w is covered or off screen.
bool isObscured(QWidget* w);

// A label that shows a number, an amount, a date or a version: such text reads left to
// right in every language (a right-to-left paragraph would turn "-0400" into "0400-"),
// and in a right-to-left window it still sits on the right, under its caption.
void showLeftToRight(QLabel* label);

// Every button under root that shows only an icon, and every text field that no caption
// names, is given an accessible name: a field its placeholder, else (as a button) its
// tooltip. A screen reader then has more to say than "button" or "text".
void nameUnlabelledControls(QWidget* root);

// Opens debug.log of the data directory with the desktop's handler when it exists.
void openDebugLogfile();

// Start at login has no form on this platform: the query is false, the setter fails.
bool GetStartOnSystemStartup();
bool SetStartOnSystemStartup(bool fAutoStart);

// Turns plain tooltips longer than size_threshold characters into rich text, so that
// they wrap instead of running off the screen.
class ToolTipToRichTextFilter : public QObject {
    Q_OBJECT

public:
    explicit ToolTipToRichTextFilter(int size_threshold, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* obj, QEvent* evt) override;

private:
    int size_threshold;
};

// The help of the command line: the header, the core's options and the GUI's own.
class HelpMessageBox : public QMessageBox {
    Q_OBJECT

public:
    explicit HelpMessageBox(QWidget* parent = nullptr);

    // This platform has no console window to show it in: it is printed.
    void showOrPrint();
    // Writes the header, the core options and the UI options to standard output.
    void printToConsole();
    // The text printToConsole writes.
    QString consoleText() const;

private:
    QString header;
    QString coreOptions;
    QString uiOptions;
};

}  // namespace GUIUtil
