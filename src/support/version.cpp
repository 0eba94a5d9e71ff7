#include "support/version.h"

const std::string CLIENT_NAME(" mosVantrel");
const std::string CLIENT_BUILD("v3.0.0.0 mosVantrel");
const std::string CLIENT_DATE("2019-10-14 09:55:13 -0400");

std::string FormatVersion(int nVersion)
{
    std::string str = std::to_string(nVersion / 1000000) + "." + std::to_string((nVersion / 10000) % 100) +
                      "." + std::to_string((nVersion / 100) % 100);
    if (nVersion % 100 != 0) str += "." + std::to_string(nVersion % 100);
    return str;
}

std::string FormatFullVersion() { return CLIENT_BUILD; }

std::string FormatSubVersion(const std::string& name, int nClientVersion,
                             const std::vector<std::string>& comments)
{
    std::string str = "/" + name + ":" + FormatVersion(nClientVersion);
    if (!comments.empty()) {
        str += "(";
        for (size_t i = 0; i < comments.size(); ++i) {
            if (i > 0) str += "; ";
            str += comments[i];
        }
        str += ")";
    }
    str += "/";
    return str;
}
