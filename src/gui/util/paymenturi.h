// Payment URIs "mosVantrel:<address>[?label=...&amount=...]" and the record they give.
// The parser checks the scheme, the amount and the required keys only; the address is
// checked by whoever uses it. Pure functions; any thread; nothing throws.
#pragma once

#include <QString>
#include <QStringList>

class QMimeData;
class QUrl;

// One payment target: address, label and amount in base units.
struct SendCoinsRecipient {
    QString address;
    QString label;
    qint64 amount = 0;
};

namespace GUIUtil {

// True when the URI is acceptable; then *out (when given) receives the record. On false
// *out is left as it was.
bool parseCaldrixURI(const QUrl& uri, SendCoinsRecipient* out);
// Accepts the "mosVantrel://" form as well.
bool parseCaldrixURI(QString uri, SendCoinsRecipient* out);

// The URIs a drop carries, as the sender wrote them. QUrl keeps schemes in lower case, so
// the URLs of the drop would never pass the case-sensitive scheme check; the URI list is
// read as text instead (URLs are converted only when the drop has no such list).
QStringList droppedURIs(const QMimeData* mime);

}  // namespace GUIUtil
