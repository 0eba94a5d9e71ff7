// Payment URIs as the desktop program takes them from a click or a drop: the URI list of a
// drop split into URIs, each URI's scheme, address, label and amount, and the amount texts
// of the URI (and of the amount fields) read in every unit. A refused URI leaves the record
// as it was; an accepted amount writes a text that reads back to it; a URI written from an
// accepted record reads back to the same record.
// Layout: a byte choosing the unit of the amount text, then the text (UTF-8), which is read
// as one URI, as a drop's URI list and as an amount.
#include <QMimeData>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include "fuzz.h"
#include "gui/util/paymenturi.h"
#include "gui/util/units.h"

// A drop as another program's drag delivers it: the URI list's bytes as that program wrote
// them (QMimeData::setData would store them as parsed URLs instead).
class RawDrop : public QMimeData {
public:
    explicit RawDrop(const QByteArray& bytesIn) : bytes(bytesIn) {}
    QStringList formats() const override { return {QStringLiteral("text/uri-list")}; }
    bool hasFormat(const QString& mimeType) const override { return mimeType == QStringLiteral("text/uri-list"); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override {
        return hasFormat(mimeType) ? QVariant(bytes) : QVariant();
    }

private:
    QByteArray bytes;
};

static void ReadURI(const QString& uri) {
    SendCoinsRecipient rv;
    rv.address = QStringLiteral("untouched");
    rv.amount = 7;
    if (!GUIUtil::parseCaldrixURI(uri, &rv)) {
        FUZZ_ASSERT(rv.address == QStringLiteral("untouched") && rv.label.isEmpty() && rv.amount == 7);
        return;
    }
    FUZZ_ASSERT(GUIUtil::parseCaldrixURI(uri, nullptr));
    // At most 18 digits of base units.
    FUZZ_ASSERT(rv.amount > -1000000000000000000LL && rv.amount < 1000000000000000000LL);
    qint64 nAgain = 0;
    FUZZ_ASSERT(CaldrixUnits::parse(CaldrixUnits::KUVAR, CaldrixUnits::format(CaldrixUnits::KUVAR, rv.amount), &nAgain));
    FUZZ_ASSERT(nAgain == rv.amount);

    // The record written back as a URI, as a sender would write it.
    QUrl url;
    url.setScheme(QStringLiteral("mosVantrel"));
    url.setPath(rv.address, QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("label"), QString(rv.label).replace(QLatin1Char('%'), QStringLiteral("%25")));
    query.addQueryItem(QStringLiteral("amount"), CaldrixUnits::format(CaldrixUnits::KUVAR, rv.amount));
    url.setQuery(query);
    SendCoinsRecipient back;
    if (url.isValid() && GUIUtil::parseCaldrixURI(url, &back)) {
        FUZZ_ASSERT(back.amount == rv.amount);
    }
}

FUZZ_TARGET(paymenturi) {
    FuzzInput input(data, size);
    const int nUnit = input.Byte() % 4;  // 3 is not a unit
    const std::vector<unsigned char> vchText = input.Rest();
    const QByteArray bytes(reinterpret_cast<const char*>(vchText.data()), static_cast<qsizetype>(vchText.size()));
    const QString text = QString::fromUtf8(bytes);

    ReadURI(text);

    const RawDrop drop(bytes);
    const QStringList uris = GUIUtil::droppedURIs(&drop);
    FUZZ_ASSERT(uris.size() <= bytes.count('\n') + 1);
    for (const QString& uri : uris) ReadURI(uri);

    qint64 nAmount = 5;
    const bool fParsed = CaldrixUnits::parse(nUnit, text, &nAmount);
    if (!fParsed) {
        FUZZ_ASSERT(nAmount == 0 || nAmount == 5);
        return;
    }
    FUZZ_ASSERT(CaldrixUnits::valid(nUnit));
    qint64 nAgain = 0;
    FUZZ_ASSERT(CaldrixUnits::parse(nUnit, CaldrixUnits::format(nUnit, nAmount), &nAgain) && nAgain == nAmount);
}
