// Requests carry passphrases and private keys: from the body read off the connection through
// the parsed texts to the parameters a command reads, they stay in locked blocks (counted by
// the process's page manager; the texts in the locked arena's chunks), wherever the texts
// sit in the request and however short.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rpc/http.h"
#include "rpc/json.h"
#include "support/allocators.h"
#include "support/lockedarena.h"

namespace {

bool IsLocked(const void* p) { return LockedPageManager::Instance().GetPageCount(p) > 0; }

// Every text of the value, member names aside.
void CollectTexts(const Value& v, std::vector<const Value*>& out) {
    if (v.type() == str_type) out.push_back(&v);
    if (v.type() == obj_type)
        for (const Pair& p : v.get_obj()) CollectTexts(p.value_, out);
    if (v.type() == array_type)
        for (const Value& e : v.get_array()) CollectTexts(e, out);
}

void ExpectTextsLocked(const Value& v, const std::string& what) {
    std::vector<const Value*> texts;
    CollectTexts(v, texts);
    ASSERT_FALSE(texts.empty()) << what;
    for (const Value* t : texts) {
        const ValueText& text = t->get_text();
        EXPECT_TRUE(text.get_allocator().IsSecret()) << what << ": " << text;
        EXPECT_TRUE(IsLocked(text.data())) << what << ": " << text;
        // Not in the string object's own buffer, which lives wherever the value does.
        const char* pObject = reinterpret_cast<const char*>(&text);
        EXPECT_FALSE(text.data() >= pObject && text.data() < pObject + sizeof(text)) << what << ": " << text;
    }
}

const char* const kRequests[] = {
    R"({"method":"walletpassphrase","params":["abc",60,true],"id":1})",
    R"({"method":"walletpassphrasechange","params":["", "a passphrase rather longer than any buffer inside a string object"]})",
    R"({"method":"walletpassphrase","params":["p\"a\\ss\u00e9\n",1]})",
    R"({"method":"signrawtransaction","params":["00",[{"txid":"aa","vout":0,"scriptPubKey":"51"}],["k1","k2"],"ALL"]})",
    R"([{"method":"importprivkey","params":["6Jw1"]},{"method":"getinfo"}])",
};

TEST(SecretRequest, ParsedTextsAndTheirCopiesAreLocked) {
    for (const char* body : kRequests) {
        Value parsed;
        ASSERT_TRUE(read_string(body, parsed)) << body;
        ExpectTextsLocked(parsed, std::string("parsed ") + body);

        // The dispatcher copies the parameters out of the request; commands copy values too.
        const Value copy = parsed;
        ExpectTextsLocked(copy, std::string("copied ") + body);
        Value assigned("ordinary before");
        assigned = parsed;
        ExpectTextsLocked(assigned, std::string("assigned ") + body);

        const Value& call = parsed.type() == array_type ? parsed.get_array()[0] : parsed;
        JSONRequest request;
        request.parse(call);
        ExpectTextsLocked(Value(request.params), std::string("parameters of ") + body);
    }
}

TEST(SecretRequest, EveryLockIsReleasedWhateverTheParseGave) {
    // Secret texts live in the locked arena, whose chunks stay locked once it has grown to
    // what requests need: so the first round may lock pages, and after it no round may lock
    // more, hold on to a block, or leave a released block with a byte of its secret.
    auto round = [] {
        for (const char* body : {kRequests[1], kRequests[3], R"({"method":"x","params":["unterminated)", "[\"a\",",
                                 R"({"params":["a passphrase rather longer than any buffer inside a string object"]} trailing)"}) {
            Value parsed;
            read_string(body, parsed);
            Value copy = parsed;
            parsed.Wipe();
        }
    };
    round();
    const int nBefore = LockedPageManager::Instance().GetLockedPageCount();
    const long nBlocksBefore = LockedArena::Instance().GetBlocksInUse();
    for (int i = 0; i < 100; ++i) round();
    EXPECT_EQ(LockedPageManager::Instance().GetLockedPageCount(), nBefore);
    EXPECT_EQ(LockedArena::Instance().GetBlocksInUse(), nBlocksBefore);
    EXPECT_TRUE(LockedArena::Instance().FreeBlocksAreZero());
}

// Whether the stack just below the caller's frame, where the frames of the functions it
// called lay, still holds the text. Not inlined, so that its frame lies where theirs did.
[[gnu::noinline]] bool StackBelowHolds(const std::string& strSecret) {
    volatile unsigned char stack[65536];
    std::string strStack(sizeof(stack), '\0');
    for (size_t i = 0; i < sizeof(stack); ++i) strStack[i] = static_cast<char>(stack[i]);
    return strStack.find(strSecret) != std::string::npos;
}

TEST(SecretRequest, NoTextOfTheRequestStaysOnTheStack) {
    // The parser copies a string to its stack only to undo its escapes, and the reader
    // wipes the stack after such a text; strings without escapes never land there.
    const std::string strSecret = "correct-horse-battery";
    // From its first escape on, a string goes through the parser's buffer.
    const struct { const char* body; const char* what; } cases[] = {
        {R"({"method":"walletpassphrase","params":["correct-horse-battery",60]})", "plain"},
        {R"({"method":"walletpassphrase","params":["\u0063orrect-horse-battery",60]})", "escaped"},
        {R"({"method":"walletpassphrase","params":["\ncorrect-horse-battery",60]})", "after an escape"},
        {R"({"method":"walletpassphrase","params":["\tcorrect-horse-battery)", "unterminated"},
        {R"({"\u0063orrect-horse-battery":1})", "a member name"},
    };
    for (const auto& c : cases) {
        const std::string body = c.body;  // off the stack, like a request read into its buffer
        {
            Value parsed;
            read_string(body, parsed);
            parsed.Wipe();
        }
        EXPECT_FALSE(StackBelowHolds(strSecret)) << c.what;
    }
}

TEST(SecretRequest, ValuesMadeByCommandsAreOrdinary) {
    // Replies can be large (listings, blocks); locking them would spend the process's limit
    // of locked memory that the wallet's keys need.
    EXPECT_FALSE(Value("short").get_text().get_allocator().IsSecret());
    EXPECT_FALSE(Value(std::string(4000, 'x')).get_text().get_allocator().IsSecret());
    std::string strKey = "a private key handed to the reply, longer than the in-object buffer";
    const Value reply(std::move(strKey));
    EXPECT_TRUE(strKey.empty()) << "the text moved in is not left behind";
    EXPECT_EQ(reply.get_str(), "a private key handed to the reply, longer than the in-object buffer");
    EXPECT_THROW(Value(5).get_text(), std::runtime_error);
}

TEST(SecretRequest, TheBodyIsReadIntoLockedMemory) {
    for (const std::string& text : {std::string("{}"), std::string(200000, 'k')}) {
        std::istringstream in(text);
        CSecureText body;
        ReadHTTPBody(in, text.size(), body);
        EXPECT_EQ(std::string(body.data(), body.size()), text);
        EXPECT_TRUE(IsLocked(body.data())) << text.size() << " bytes";
        EXPECT_TRUE(IsLocked(body.data() + body.size() - 1)) << text.size() << " bytes";

        // The server's own request text, from the locked arena.
        std::istringstream inServer(text);
        CRequestText request;
        ReadHTTPBody(inServer, text.size(), request);
        EXPECT_EQ(std::string(request.data(), request.size()), text);
        EXPECT_TRUE(IsLocked(request.data())) << text.size() << " bytes";
        EXPECT_TRUE(IsLocked(request.data() + request.size() - 1)) << text.size() << " bytes";
        const char* pObject = reinterpret_cast<const char*>(&request);
        EXPECT_FALSE(request.data() >= pObject && request.data() < pObject + sizeof(request)) << text.size();
    }
}

}  // namespace
