// What moved between the Qt generation the GUI was first written for and Qt 6, in one
// place: HTML escaping, Unix-time conversion, and the narrow-string conversions (Qt 6
// reads and writes every narrow text as UTF-8, so no codec needs to be installed).
// Header only; nothing here keeps state or throws.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <string>

namespace QtCompat {

// "<", ">", "&" and the double quote as entities (what Qt::escape did).
inline QString escapeHtml(const QString& text) { return text.toHtmlEscaped(); }

inline QDateTime fromUnixTime(uint32_t nTime)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(nTime));
}

inline QString fromNarrow(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toNarrow(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace QtCompat
