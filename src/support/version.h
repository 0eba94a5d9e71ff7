// Version numbers and the texts that name this program to users and peers.
// CLIENT_VERSION reads as major * 1,000,000 + minor * 10,000 + revision * 100 + build.
// The user agent from FormatSubVersion is what peers see and what alerts match against,
// so its form (including the blank that CLIENT_NAME begins with) must not change.
#pragma once

#include <string>
#include <vector>

static const int CLIENT_VERSION_MAJOR = 3;
static const int CLIENT_VERSION_MINOR = 0;
static const int CLIENT_VERSION_REVISION = 0;
static const int CLIENT_VERSION_BUILD = 0;

static const int CLIENT_VERSION = 1000000 * CLIENT_VERSION_MAJOR + 10000 * CLIENT_VERSION_MINOR +
                                  100 * CLIENT_VERSION_REVISION + CLIENT_VERSION_BUILD;

// Version written into and expected from network messages.
static const int PROTOCOL_VERSION = 3000000;

extern const std::string CLIENT_NAME;   // " mosVantrel"
extern const std::string CLIENT_BUILD;  // "v3.0.0.0 mosVantrel"
extern const std::string CLIENT_DATE;   // "2019-10-14 09:55:13 -0400"

// "3.0.0" for 3,000,000; a non-zero build number adds a fourth part: "3.1.2.3".
std::string FormatVersion(int nVersion);
// The build text shown to users (CLIENT_BUILD).
std::string FormatFullVersion();
// "/name:version(comment; comment)/", the comment part only when there are comments.
std::string FormatSubVersion(const std::string& name, int nClientVersion,
                             const std::vector<std::string>& comments);
