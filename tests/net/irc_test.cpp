#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "common/log_capture.h"
#include "common/loopback_server.h"
#include "crypto/base58.h"
#include "net/addrman.h"
#include "net/irc.h"
#include "net/localaddr.h"
#include "support/globals.h"
#include "support/options.h"
#include "support/timedata.h"
#include "net_test_helpers.h"

namespace {

std::string EncodedBytes(const std::vector<unsigned char>& vch) { return "u" + EncodeBase58Check(vch); }

TEST(IrcNick, EncodesIPv4AndPortAndDecodesBack) {
    const CService addr("1.2.3.4:56740");
    const std::string nick = EncodeAddress(addr);
    EXPECT_EQ(nick, EncodedBytes({1, 2, 3, 4, 0xdd, 0xa4}));
    CService back;
    ASSERT_TRUE(DecodeAddress(nick, back));
    EXPECT_EQ(back, addr);
    EXPECT_EQ(EncodeAddress(CService("[2001:4860::1]:56740")), "");

    struct Case { std::string nick; bool ok; };
    std::string broken = nick;
    broken.back() = broken.back() == '2' ? '3' : '2';
    const Case cases[] = {
        {broken, false},
        {EncodedBytes({1, 2, 3, 4, 5}), false},
        {EncodedBytes({1, 2, 3, 4, 5, 6, 7}), false},
        {"", false},
        {"x123", false},
        {"z" + nick.substr(1), true},  // the first character is not read
    };
    for (const auto& c : cases) {
        CService out;
        EXPECT_EQ(DecodeAddress(c.nick, out), c.ok) << c.nick;
    }
}


TEST(IrcLines, PingIsAnsweredAndNeverSeenByTheCaller) {
    SocketPair sp;
    const std::string in = "PING :token42\r\n:server NOTICE me :hello\r\n";
    ASSERT_EQ(send(sp.fd[1], in.data(), in.size(), 0), static_cast<ssize_t>(in.size()));
    std::string line;
    const std::string log = CaptureLog([&] { ASSERT_TRUE(RecvLineIRC(sp.fd[0], line)); });
    EXPECT_EQ(line, ":server NOTICE me :hello");
    EXPECT_EQ(log.find("IRC SENDING"), std::string::npos) << "a PONG is not logged";
    EXPECT_EQ(LoopbackServer::ReadBytes(sp.fd[1], 14, 1000), "PONG :token42\r");
}

TEST(IrcLines, RecvUntilAndRecvCodeLine) {
    SocketPair sp;
    const std::string in = ":a 001 x :w\r\n:a NOTICE * :*** Couldn't look up your hostname\r\nx\r\n:a 302 me :me=+u@9.8.7.6\r\n";
    ASSERT_EQ(send(sp.fd[1], in.data(), in.size(), 0), static_cast<ssize_t>(in.size()));
    EXPECT_EQ(RecvUntil(sp.fd[0], "Found your hostname", "using your IP address instead",
                        "Couldn't look up your hostname", "ignoring hostname"),
              3);
    std::string line;
    ASSERT_TRUE(RecvCodeLine(sp.fd[0], "302", line));
    EXPECT_EQ(line, ":a 302 me :me=+u@9.8.7.6");
    close(sp.fd[1]);
    sp.fd[1] = -1;
    EXPECT_EQ(RecvUntil(sp.fd[0], "anything"), 0) << "the connection ended";
}

TEST(IrcLines, WaitLogsAndEndsOnShutdown) {
    std::string log = CaptureLog([] { EXPECT_TRUE(Wait(0)); });
    EXPECT_EQ(log, "IRC waiting 0 seconds to reconnect\n");
    fShutdown = true;
    EXPECT_FALSE(Wait(5));
    fShutdown = false;
}

// A scripted IRC server on loopback: greeting, registration, USERHOST, then a channel
// with one member in the WHO list and one joining.
class FakeIrcServer {
public:
    explicit FakeIrcServer(std::string strUserHostIn)
        : strUserHost(std::move(strUserHostIn)), server([this](int fd, LoopbackServer& srv) { Run(fd, srv); }) {}
    unsigned short Port() const { return server.Port(); }
    std::string Received() {
        std::lock_guard<std::mutex> lock(mutex);
        return received;
    }
    std::atomic<bool> fDone{false};
    const std::string nickWho = EncodeAddress(CService("5.6.7.8:46740"));
    const std::string nickJoin = EncodeAddress(CService("5.6.7.9:46740"));

private:
    void Record(const std::string& s) {
        std::lock_guard<std::mutex> lock(mutex);
        received += s;
    }
    void Run(int fd, LoopbackServer& srv) {
        if (fDone) return;  // one session only
        LoopbackServer::WriteAll(fd, ":irc.test NOTICE AUTH :*** Found your hostname\r\n");
        Record(LoopbackServer::ReadUntil(fd, "\r"));  // NICK
        Record(LoopbackServer::ReadUntil(fd, "\r"));  // USER
        LoopbackServer::WriteAll(fd, ":irc.test 004 me irc.test v1 o o\r\n");
        const std::string userhost = LoopbackServer::ReadUntil(fd, "\r");
        Record(userhost);
        LoopbackServer::WriteAll(fd, ":irc.test 302 me :me=+user@" + strUserHost + "\r\n");
        // Possibly a second NICK, then JOIN and WHO.
        std::string rest;
        while (rest.find("WHO ") == std::string::npos) {
            const std::string more = LoopbackServer::ReadUntil(fd, "\r");
            if (more.empty()) break;
            rest += more;
        }
        Record(rest);
        LoopbackServer::WriteAll(fd, ":irc.test 352 me #chan user host irc.test " + nickWho + " H :0 real\r\n");
        LoopbackServer::WriteAll(fd, ":irc.test 352 me #chan user host irc.test\r\n");  // 7 words: no name
        LoopbackServer::WriteAll(fd, ":" + nickJoin + "!user@host JOIN :#chan\r\n");
        LoopbackServer::WriteAll(fd, ":ubroken!user@host JOIN :#chan\r\n");
        LoopbackServer::WriteAll(fd, ":xplain!user@host JOIN :#chan\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        fDone = true;
        (void)srv;
    }
    std::mutex mutex;
    std::string received;
    std::string strUserHost;
    LoopbackServer server;
};

class IrcSession : public ::testing::Test {
protected:
    void SetUp() override {
        mapArgs["-irc"] = "1";
        LOCK(cs_mapLocalHost);
        mapLocalHost.clear();
    }
    void TearDown() override {
        mapArgs.erase("-irc");
        strIRCServer.clear();
        fNoListen = false;
        fShutdown = false;
        LOCK(cs_mapLocalHost);
        mapLocalHost.clear();
        for (int i = 0; i < NET_MAX; i++) vfReachable[i] = false;
    }
    // Runs the IRC thread against the server until it has served its session.
    std::string RunSession(FakeIrcServer& server) {
        strIRCServer = "127.0.0.1:" + std::to_string(server.Port());
        LogCapture capture;
        std::thread irc([] { ThreadIRCSeed(nullptr); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server.fDone && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        fShutdown = true;  // ends the back-off wait
        irc.join();
        fShutdown = false;
        return capture.Text();
    }
    static int Score(const char* text) {
        LOCK(cs_mapLocalHost);
        const auto it = mapLocalHost.find(CNetAddr(text));
        return it == mapLocalHost.end() ? -100 : it->second.nLocalScore;
    }
};

TEST_F(IrcSession, LearnsPeersAndItsOwnAddressWithTheLowestScore) {
    FakeIrcServer server("1.2.3.4");
    const std::string log = RunSession(server);
    EXPECT_TRUE(server.fDone) << log;
    const std::string sent = server.Received();
    EXPECT_EQ(sent.rfind("NICK x", 0), 0u) << "no own address yet: a random name\n" << sent;
    EXPECT_NE(sent.find("USERHOST x"), std::string::npos) << sent;
    EXPECT_NE(sent.find("NICK " + EncodeAddress(CService(CNetAddr("1.2.3.4"), GetListenPort())) + "\r"),
              std::string::npos)
        << "renamed after the own address\n" << sent;
    EXPECT_NE(sent.find("JOIN #mosVantrel"), std::string::npos) << sent;
    EXPECT_EQ(Score("1.2.3.4"), LOCAL_IRC);

    CAddrInfo info;
    ASSERT_TRUE(addrman.GetEntry(CNetAddr("5.6.7.8"), info)) << log;
    EXPECT_EQ(info.GetPort(), 46740);
    EXPECT_EQ(info.addrSource, CNetAddr("127.0.0.1"));
    EXPECT_TRUE(addrman.GetEntry(CNetAddr("5.6.7.9"), info)) << log;
    for (const char* line : {"IRC got who\n", "IRC got join\n", "IRC got new address: 5.6.7.8:46740\n",
                             "IRC decode failed\n", "ThreadIRCSeed exited\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

TEST_F(IrcSession, ServerNamingAHostIsNotLookedUp) {
    FakeIrcServer server("localhost");
    const std::string log = RunSession(server);
    EXPECT_TRUE(server.fDone) << log;
    EXPECT_NE(log.find("GetIPFromIRC() got userhost localhost\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("GetIPFromIRC() returned"), std::string::npos) << log;
    LOCK(cs_mapLocalHost);
    EXPECT_TRUE(mapLocalHost.empty());
}

TEST_F(IrcSession, WithoutListeningTheNameStaysRandom) {
    fNoListen = true;
    FakeIrcServer server("1.2.3.4");
    const std::string log = RunSession(server);
    EXPECT_TRUE(server.fDone) << log;
    const std::string sent = server.Received();
    EXPECT_EQ(sent.find("NICK u"), std::string::npos) << sent;
    LOCK(cs_mapLocalHost);
    EXPECT_TRUE(mapLocalHost.empty());
}

TEST_F(IrcSession, NothingHappensUnlessConfiguredAndOn) {
    // No server configured.
    std::string log = CaptureLog([] { ThreadIRCSeed(nullptr); });
    EXPECT_EQ(log, "ThreadIRCSeed exited\n");
    // A server, but -irc off.
    mapArgs["-irc"] = "0";
    strIRCServer = "127.0.0.1:1";
    log = CaptureLog([] { ThreadIRCSeed(nullptr); });
    EXPECT_EQ(log, "ThreadIRCSeed exited\n");
}

}  // namespace
