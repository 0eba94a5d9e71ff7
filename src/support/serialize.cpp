// Stream failures shared by the serialisation templates and the stream classes.
#include "support/serialize.h"

#include <string>

#include "support/logging.h"

namespace {
// The library's own failure appends the error category's text to what(); callers log and
// compare the stream's fixed message, so it is kept exactly.
class StreamFailure : public std::ios_base::failure {
public:
    explicit StreamFailure(const char* pszMessage) : std::ios_base::failure(pszMessage), strMessage(pszMessage) {}
    const char* what() const noexcept override { return strMessage.c_str(); }

private:
    std::string strMessage;
};
}  // namespace

void ThrowStreamFailure(const char* pszMessage, bool fLogTrace) {
    if (fLogTrace) LogStackTrace();
    throw StreamFailure(pszMessage);
}
