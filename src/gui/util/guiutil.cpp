#include "gui/util/guiutil.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDoubleValidator>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTextDocument>
#include <QThread>
#include <QToolTip>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include <boost/filesystem/operations.hpp>

#include "gui/qtcompat.h"
#include "gui/widgets/inputwidgets.h"
#include "node/help.h"
#include "support/options.h"
#include "support/version.h"

namespace GUIUtil {

namespace {
// Written once by setUiLanguage before the first window; read on the GUI thread only.
QString g_uiLanguage;
}  // namespace

void setUiLanguage(const QString& name) { g_uiLanguage = name; }

QLocale uiLocale()
{
    const QLocale system = QLocale::system();
    if (g_uiLanguage.isEmpty()) return system;
    const QLocale chosen(g_uiLanguage);
    // A language Qt has no locale of (such as "pam") gives C: the system's forms then.
    if (chosen.language() == QLocale::C || chosen.language() == system.language()) return system;
    return chosen;
}

QString dateTimeStr(const QDateTime& date)
{
    // The time through the same locale as the date: in Arabic both take Arabic-Indic
    // digits, where QDateTime's own format would mix in Latin ones.
    const QLocale locale = uiLocale();
    return locale.toString(date.date(), QLocale::ShortFormat) + QStringLiteral(" ") +
           locale.toString(date.time(), QStringLiteral("hh:mm"));
}

QString dateTimeStr(qint64 nTime)
{
    return dateTimeStr(QtCompat::fromUnixTime(static_cast<uint32_t>(nTime)));
}

QFont caldrixAddressFont()
{
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::Monospace);
    return font;
}

void setupAddressWidget(QLineEdit* widget, QWidget* parent)
{
    widget->setMaxLength(35);
    widget->setValidator(new CaldrixAddressValidator(parent));
    widget->setFont(caldrixAddressFont());
}

QLocale plainNumberLocale()
{
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    return plain;
}

void setupAmountWidget(QLineEdit* widget, QWidget* parent)
{
    QDoubleValidator* amountValidator = new QDoubleValidator(parent);
    amountValidator->setLocale(plainNumberLocale());
    amountValidator->setDecimals(8);
    amountValidator->setBottom(0.0);
    widget->setValidator(amountValidator);
    widget->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString HtmlEscape(const QString& str, bool fMultiLine)
{
    QString escaped = QtCompat::escapeHtml(str);
    if (fMultiLine) escaped = escaped.replace(QStringLiteral("\n"), QStringLiteral("<br>\n"));
    return escaped;
}

QString HtmlEscape(const std::string& str, bool fMultiLine)
{
    return HtmlEscape(QtCompat::fromNarrow(str), fMultiLine);
}

QString stripDirectionControls(const QString& text)
{
    QString stripped;
    stripped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool control =
            (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F || u == 0x061C;
        if (!control) stripped.append(c);
    }
    return stripped;
}

void copyEntryData(QAbstractItemView* view, int column, int role)
{
    if (!view || !view->selectionModel()) return;
    const QModelIndexList selection = view->selectionModel()->selectedRows(column);
    if (!selection.isEmpty()) QApplication::clipboard()->setText(selection.at(0).data(role).toString());
}

QString filterSuffix(const QString& filter)
{
    static const QRegularExpression filter_re(
        QRegularExpression::anchoredPattern(QStringLiteral(".* \\(\\*\\.(.*)[ \\)]")));
    const QRegularExpressionMatch match = filter_re.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString addFilterSuffix(const QString& name, const QString& suffix)
{
    if (name.isEmpty() || suffix.isEmpty() || !QFileInfo(name).suffix().isEmpty()) return name;
    QString result = name;
    if (!result.endsWith(QLatin1Char('.'))) result.append(QLatin1Char('.'));
    return result + suffix;
}

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        QString* selectedSuffixOut)
{
    QString selectedFilter;
    const QString myDir =
        dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : dir;
    const QString result = QFileDialog::getSaveFileName(parent, caption, myDir, filter, &selectedFilter);
    const QString selectedSuffix = filterSuffix(selectedFilter);
    if (selectedSuffixOut) *selectedSuffixOut = selectedSuffix;
    return addFilterSuffix(result, selectedSuffix);
}

Qt::ConnectionType blockingGUIThreadConnection()
{
    if (QThread::currentThread() != qApp->thread()) return Qt::BlockingQueuedConnection;
    return Qt::DirectConnection;
}

bool checkPoint(const QPoint& p, const QWidget* w)
{
    QWidget* atW = QApplication::widgetAt(w->mapToGlobal(p));
    if (!atW) return false;
    return atW->window() == w;
}

bool isObscured(QWidget* w)
{
    return !(checkPoint(QPoint(0, 0), w) && checkPoint(QPoint(w->width() - 1, 0), w) &&
             checkPoint(QPoint(0, w->height() - 1), w) && checkPoint(QPoint(w->width() - 1, w->height() - 1), w) &&
             checkPoint(QPoint(w->width() / 2, w->height() / 2), w));
}

void nameUnlabelledControls(QWidget* root)
{
    for (QWidget* control : root->findChildren<QWidget*>()) {
        QString name;
        if (qobject_cast<QAbstractButton*>(control)) {
            if (!static_cast<QAbstractButton*>(control)->text().isEmpty()) continue;
        } else if (QLineEdit* edit = qobject_cast<QLineEdit*>(control)) {
            name = edit->placeholderText();
        } else if (QPlainTextEdit* edit = qobject_cast<QPlainTextEdit*>(control)) {
            name = edit->placeholderText();
        } else if (!qobject_cast<QTextEdit*>(control)) {
            continue;
        }
        if (!control->accessibleName().isEmpty()) continue;
        // A caption whose buddy the control is names it already.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (face && !face->text(QAccessible::Name).isEmpty()) continue;
        if (name.isEmpty()) name = control->toolTip();
        if (!name.isEmpty()) control->setAccessibleName(name);
    }
}

void showLeftToRight(QLabel* label)
{
    // A selectable label lays its text out in a document that took the label's direction
    // when the form made it and keeps it: the document goes while the direction changes,
    // and comes back with the new one.
    const Qt::TextInteractionFlags interaction = label->textInteractionFlags();
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setLayoutDirection(Qt::LeftToRight);
    label->setTextInteractionFlags(interaction);
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    label->setAlignment(vertical | (QApplication::isRightToLeft() ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft));
}

void openDebugLogfile()
{
    const boost::filesystem::path pathDebug = GetDataDir() / "debug.log";
    if (boost::filesystem::exists(pathDebug))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pathDebug.string())));
}

bool GetStartOnSystemStartup()
{
    return false;
}

bool SetStartOnSystemStartup(bool /*fAutoStart*/)
{
    return false;
}

ToolTipToRichTextFilter::ToolTipToRichTextFilter(int threshold, QObject* parent)
    : QObject(parent), size_threshold(threshold)
{
}

namespace {

// The escaped tooltip in a table of a set width. Qt lays a rich-text tooltip out at half
// or even a quarter of 80 average characters when the text is short enough, which wrapped
// two-line tips into narrow columns (a dozen characters a line in Chinese or Japanese);
// the table holds its lines at about 60 characters of the tooltip font, or at the text's
// own width when that is less.
QString RichToolTipBody(const QString& tooltip)
{
    const QFontMetrics metrics(QToolTip::font());
    int natural = 0;
    for (const QString& line : tooltip.split(QLatin1Char('\n')))
        natural = std::max(natural, metrics.horizontalAdvance(line));
    const int width = std::min(natural, 60 * metrics.averageCharWidth()) + 1;
    return QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>").arg(width) +
           HtmlEscape(tooltip, true) + QStringLiteral("</td></tr></table>");
}

}  // namespace

bool ToolTipToRichTextFilter::eventFilter(QObject* obj, QEvent* evt)
{
    if (evt->type() == QEvent::ToolTipChange) {
        QWidget* widget = qobject_cast<QWidget*>(obj);
        if (widget) {
            const QString tooltip = widget->toolTip();
            if (tooltip.size() > size_threshold && !tooltip.startsWith(QStringLiteral("<qt>")) &&
                !Qt::mightBeRichText(tooltip)) {
                // The replacement starts with "<qt>", so its own change event passes.
                widget->setToolTip(QStringLiteral("<qt>") + RichToolTipBody(tooltip) + QStringLiteral("<qt/>"));
                return true;
            }
        }
    }
    return QObject::eventFilter(obj, evt);
}

HelpMessageBox::HelpMessageBox(QWidget* parent) : QMessageBox(parent)
{
    header = tr("mosVantrel-Qt") + QStringLiteral(" ") + tr("version") + QStringLiteral(" ") +
             QtCompat::fromNarrow(FormatFullVersion()) + QStringLiteral("\n\n") + tr("Usage:") +
             QStringLiteral("\n") + QStringLiteral("  mosVantrel-qt [") + tr("command-line options") +
             QStringLiteral("]                     ") + QStringLiteral("\n");

    coreOptions = QtCompat::fromNarrow(HelpMessage());

    uiOptions = tr("UI options") + QStringLiteral(":\n") + QStringLiteral("  -lang=<lang>           ") +
                tr("Set language, for example \"de_DE\" (default: system locale)") + QStringLiteral("\n") +
                QStringLiteral("  -min                   ") + tr("Start minimized") + QStringLiteral("\n") +
                QStringLiteral("  -splash                ") + tr("Show splash screen on startup (default: 1)") +
                QStringLiteral("\n");

    setWindowTitle(tr("mosVantrel-Qt"));
    setTextFormat(Qt::PlainText);
    // The em spaces widen the box, which Qt otherwise sizes to the short header.
    setText(header + QString(QChar(0x2003)).repeated(50));
    setDetailedText(coreOptions + QStringLiteral("\n") + uiOptions);
}

QString HelpMessageBox::consoleText() const
{
    return header + QStringLiteral("\n") + coreOptions + QStringLiteral("\n") + uiOptions;
}

void HelpMessageBox::printToConsole()
{
    const QByteArray bytes = consoleText().toUtf8();
    fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    fflush(stdout);
}

void HelpMessageBox::showOrPrint()
{
    printToConsole();
}

}  // namespace GUIUtil
