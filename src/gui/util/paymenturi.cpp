#include "gui/util/paymenturi.h"

#include <QMimeData>
#include <QUrl>
#include <QUrlQuery>

#include "gui/util/units.h"

namespace GUIUtil {

bool parseCaldrixURI(const QUrl& uri, SendCoinsRecipient* out)
{
    // QUrl keeps schemes in lower case, so here the case can no longer be told apart;
    // the text overload checks it on the text as written.
    if (uri.scheme().compare(QStringLiteral("mosVantrel"), Qt::CaseInsensitive) != 0) return false;

    SendCoinsRecipient rv;
    rv.address = uri.path();
    rv.amount = 0;
    const QList<QPair<QString, QString>> items = QUrlQuery(uri).queryItems(QUrl::FullyDecoded);
    for (const auto& item : items) {
        QString key = item.first;
        bool fShouldReturnFalse = false;
        if (key.startsWith(QStringLiteral("req-"))) {
            key.remove(0, 4);
            fShouldReturnFalse = true;
        }

        if (key == QStringLiteral("label")) {
            rv.label = item.second;
            fShouldReturnFalse = false;
        } else if (key == QStringLiteral("amount")) {
            if (!item.second.isEmpty()) {
                if (!CaldrixUnits::parse(CaldrixUnits::KUVAR, item.second, &rv.amount)) return false;
            }
            fShouldReturnFalse = false;
        }

        if (fShouldReturnFalse) return false;
    }
    if (out) *out = rv;
    return true;
}

bool parseCaldrixURI(QString uri, SendCoinsRecipient* out)
{
    // The two-slash form would make the address the URL's host; QUrl keeps the path of
    // the one-colon form, so the slashes go first.
    if (uri.startsWith(QStringLiteral("mosVantrel://"))) uri.replace(0, 13, QStringLiteral("mosVantrel:"));
    // The scheme is case-sensitive.
    if (!uri.startsWith(QStringLiteral("mosVantrel:"))) return false;
    return parseCaldrixURI(QUrl(uri), out);
}

QStringList droppedURIs(const QMimeData* mime)
{
    QStringList uris;
    // A URI list: one URI per line, lines ending in CR LF, lines starting with "#" comments.
    const QByteArray list = mime->data(QStringLiteral("text/uri-list"));
    for (const QByteArray& line : list.split('\n')) {
        const QString uri = QString::fromUtf8(line).trimmed();
        if (!uri.isEmpty() && !uri.startsWith(QLatin1Char('#'))) uris.append(uri);
    }
    if (uris.isEmpty())
        for (const QUrl& url : mime->urls()) uris.append(url.toString());
    return uris;
}

}  // namespace GUIUtil
