/*
 * Tests ServerUpload, which posts collected monitor lines to a collection server over HTTP, and
 * its helpers uploadRequest and UploadServer::fromSetting. Time runs on a ManualClock: a test
 * advances it and calls poll(), where the upload decides whether to post or to give up, so no real
 * timer is involved. Posts go to a loopback server that keeps each connection's bytes, to a port
 * that refuses connections, or to a listener whose queue is full. A run starts with start(phone)
 * and ends after its posts, on failure, on stop() or on monitorShown().
 */
#include "monitor/ServerUpload.h"

#include "base/TickClock.h"

#include "link/CoreApplication.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kavdex;

namespace {

// A collection server on loopback that keeps each connection's bytes.
class CollectionServer {
public:
    // Listens on loopback on a port the system picks; each new connection gets the next slot of
    // requests_, which fills as its bytes arrive.
    CollectionServer()
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *peer = server_.nextPendingConnection()) {
                // The slot index is taken before appending, so each peer's lambda keeps writing
                // into its own entry.
                const qsizetype index = requests_.size();
                requests_.append(QByteArray());
                QObject::connect(peer, &QTcpSocket::readyRead,
                                 [this, peer, index] { requests_[index] += peer->readAll(); });
                QObject::connect(peer, &QTcpSocket::disconnected, [this, peer] {
                    // A closed connection marks a complete post; the socket is deleted later
                    // rather than inside its own signal.
                    ++closed_;
                    peer->deleteLater();
                });
            }
        });
    }
    [[nodiscard]] quint16 port() const { return server_.serverPort(); }
    [[nodiscard]] const QList<QByteArray> &requests() const { return requests_; }
    // Waits (in the event loop) until the given number of posts have arrived whole.
    bool waitForClosed(int count)
    {
        // At most 500 rounds of up to 10 ms each, about five seconds in all.
        for (int i = 0; i < 500 && closed_ < count; ++i)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        return closed_ >= count;
    }

private:
    QTcpServer server_;
    QList<QByteArray> requests_;
    int closed_ = 0;
};

class ServerUploadTest : public ::testing::Test {
protected:
    // Sockets and signal waits need a core application.
    ServerUploadTest() { test::ensureCoreApplication(); }

    std::unique_ptr<ServerUpload> uploadTo(quint16 port)
    {
        auto upload = std::make_unique<ServerUpload>(clock_, UploadServer{QStringLiteral("127.0.0.1"), port});
        // Each upload made here is told the monitor is shown before any tick.
        upload->monitorShown();
        return upload;
    }

    // Runs time up to the next tick of the upload timer; a tick that posts is waited for.
    bool tick(ServerUpload &upload, qint64 stepMs)
    {
        // The spy is made before poll, so a post that finishes during or after poll is still seen.
        QSignalSpy finished(&upload, &ServerUpload::postFinished);
        clock_.advanceMs(stepMs);
        upload.poll();
        // A tick that starts no post succeeds at once; one that does start a post must finish it
        // within five seconds.
        return !upload.posting() || finished.wait(5000);
    }

    ManualClock clock_;
};

QString bodyOf(const QByteArray &request)
{
    // The body follows the first blank line of the request.
    return QString::fromLatin1(request.mid(request.indexOf("\r\n\r\n") + 4));
}

}  // namespace

TEST(UploadRequestTest, RequestCarriesPhoneCounterAndTheCollectedLinesWithTheirByteLength)
{
    const struct {
        const char *collected;
        int counter;
        QByteArray expected;
    } cases[] = {
        // Nothing received since the last post: the length counts exactly the bare body.
        {"", 0,
         "POST /mpu/collector.php HTTP/1.1\r\nHost: www.orvel.pl\r\nContent-Type: text/plain\r\n"
         "Connection: keep-alive\r\nContent-Length: 25\r\n\r\n500600700;0;\r\n*********\r\n"},
        {"12:00:01 RING\r\n", 59,
         "POST /mpu/collector.php HTTP/1.1\r\nHost: www.orvel.pl\r\nContent-Type: text/plain\r\n"
         "Connection: keep-alive\r\nContent-Length: 41\r\n\r\n500600700;59;\r\n*********\r\n12:00:01 RING\r\n"},
        // Polish letters are one byte each on the wire.
        {"Łódź\r\n", 3,
         "POST /mpu/collector.php HTTP/1.1\r\nHost: www.orvel.pl\r\nContent-Type: text/plain\r\n"
         "Connection: keep-alive\r\nContent-Length: 31\r\n\r\n500600700;3;\r\n*********\r\n\xa3\xf3"
         "d\x9f\r\n"},
    };
    // Content-Length counts body bytes. Phone, ';', counter 0, ';' and CR LF make 14 bytes, and
    // the asterisk line with CR LF adds 11, giving 25. Counter 59 adds one digit and the 15-byte
    // line, giving 41. The four-letter city plus CR LF adds 6 to 25, giving 31.
    for (const auto &c : cases)
        EXPECT_EQ(uploadRequest(QStringLiteral("www.orvel.pl"), QStringLiteral("500600700"), c.counter,
                                QString::fromUtf8(c.collected)),
                  c.expected)
            << c.collected;
}

TEST(UploadServerTest, SettingNamesHostAndPortOrFallsBackToTheMaker)
{
    const struct {
        const char *setting;
        const char *host;
        quint16 port;
        const char *header;
    } cases[] = {
        {"", "www.orvel.pl", 80, "www.orvel.pl"},
        {"collector.example", "collector.example", 80, "collector.example"},
        {"127.0.0.1:8080", "127.0.0.1", 8080, "127.0.0.1:8080"},
        {"host:notaport", "www.orvel.pl", 80, "www.orvel.pl"},
        {"host:70000", "www.orvel.pl", 80, "www.orvel.pl"},
    };
    // An empty setting, a non-numeric port and a port above 65535 each fall back to the default
    // host on port 80; the Host header names a port only when the setting gave one.
    for (const auto &c : cases) {
        const UploadServer server = UploadServer::fromSetting(QLatin1String(c.setting));
        EXPECT_EQ(server.host, QLatin1String(c.host)) << c.setting;
        EXPECT_EQ(server.port, c.port) << c.setting;
        EXPECT_EQ(server.hostHeader(), QLatin1String(c.header)) << c.setting;
    }
}

TEST_F(ServerUploadTest, PhoneNumbersUnderNineCharactersDoNotStartSending)
{
    ServerUpload upload(clock_, UploadServer{});
    // Eight characters are refused and leave no phone; nine start the run.
    EXPECT_FALSE(upload.start(QStringLiteral("12345678")));
    EXPECT_FALSE(upload.sending());
    EXPECT_TRUE(upload.phone().isEmpty());
    EXPECT_TRUE(upload.start(QStringLiteral("123456789")));
    EXPECT_TRUE(upload.sending());
    EXPECT_EQ(upload.phone(), QStringLiteral("123456789"));
}

TEST_F(ServerUploadTest, SixtyPostsCountZeroToFiftyNineThenSendingStops)
{
    CollectionServer server;
    auto upload = uploadTo(server.port());
    QSignalSpy labels(upload.get(), &ServerUpload::labelChanged);
    QSignalSpy memo(upload.get(), &ServerUpload::requestSent);
    // The first tick comes after kUploadFirstTickMs; with no run started it posts nothing and sets
    // the idle label.
    ASSERT_TRUE(tick(*upload, kUploadFirstTickMs));
    EXPECT_EQ(labels.takeLast().at(0).toString(), QStringLiteral("Analiza."));

    ASSERT_TRUE(upload->start(QStringLiteral("600700800")));
    // A line collected before the first post is carried in post 0.
    upload->appendCollected(QStringLiteral("10:00:00 first\r\n"));
    // Once sending, the next post comes one idle tick later and clears the collected lines it
    // carried.
    ASSERT_TRUE(tick(*upload, kUploadIdleTickMs));
    EXPECT_TRUE(upload->collected().isEmpty());
    // Posts 1 to 59 follow one after-post interval apart; before each one, the activity text shows
    // how many posts have gone.
    for (int post = 1; post < kUploadPosts; ++post) {
        ASSERT_TRUE(upload->sending()) << post;
        EXPECT_EQ(upload->activityText(), QStringLiteral("ORVEL (%1)").arg(post));
        ASSERT_TRUE(tick(*upload, kUploadAfterPostMs)) << post;
    }
    // Each post opened its own connection, so kUploadPosts closed connections mean kUploadPosts
    // whole requests.
    ASSERT_TRUE(server.waitForClosed(kUploadPosts));
    ASSERT_EQ(server.requests().size(), kUploadPosts);
    EXPECT_EQ(bodyOf(server.requests().first()), QStringLiteral("600700800;0;\r\n*********\r\n10:00:00 first\r\n"));
    // The last post carries counter 59 and no lines.
    EXPECT_EQ(bodyOf(server.requests().last()), QStringLiteral("600700800;59;\r\n*********\r\n"));
    EXPECT_TRUE(server.requests().first().contains(QByteArray("Host: 127.0.0.1:") + QByteArray::number(server.port())));
    EXPECT_EQ(memo.size(), kUploadPosts);
    // requestSent carries the full request text, byte for byte what the server received.
    EXPECT_EQ(memo.last().at(0).toString().toLatin1(), server.requests().last());
    EXPECT_EQ(labels.last().at(0).toString(), QStringLiteral("Wysłano do analizy : 60"));
    EXPECT_FALSE(upload->sending());
    // After the last post the run stops and the counter returns to zero.
    EXPECT_EQ(upload->postCounter(), 0);

    // The next tick finds nothing to send.
    ASSERT_TRUE(tick(*upload, kUploadAfterPostMs));
    EXPECT_EQ(labels.last().at(0).toString(), QStringLiteral("Analiza."));
    EXPECT_EQ(server.requests().size(), kUploadPosts);
}

TEST_F(ServerUploadTest, RefusedConnectionReportsTheFailureStopsSendingAndKeepsTheLines)
{
    quint16 closedPort = 0;
    {
        // A server listens and is destroyed at once, leaving a free loopback port that refuses
        // connections.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    auto upload = uploadTo(closedPort);
    QSignalSpy failures(upload.get(), &ServerUpload::failed);
    QSignalSpy finished(upload.get(), &ServerUpload::postFinished);
    ASSERT_TRUE(upload->start(QStringLiteral("600700800")));
    upload->appendCollected(QStringLiteral("10:00:00 kept\r\n"));
    // The first tick's post fails: one failure with its message, postFinished(false), the run
    // stops, and the collected lines are kept.
    ASSERT_TRUE(tick(*upload, kUploadFirstTickMs));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.at(0).at(0).toString(), QStringLiteral("Błąd wysyłania danych na serwer ! Operacja przerwana."));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(upload->sending());
    EXPECT_EQ(upload->postCounter(), 0);
    EXPECT_EQ(upload->collected(), QStringLiteral("10:00:00 kept\r\n"));
}

// A loopback listener whose queue of unaccepted connections is full: the kernel drops
// further connection requests, so a client's connection never arrives.
class FullListener {
public:
    FullListener()
    {
        // A raw socket is used because it never accepts, unlike a QTcpServer, which would take
        // connections off the queue.
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The zeroed address leaves port 0, so bind takes a free port, and getsockname reads it
        // back.
        socklen_t length = sizeof address;
        // Any failed step leaves port_ at 0, which the test checks before use; listen is given a
        // backlog of 0.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(fd_, 0) != 0
            || ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        // Fill the queue: these connections are never accepted.
        for (auto &filler : fillers_) {
            filler.connectToHost(QHostAddress::LocalHost, port_);
            // Each filler waits up to a second for its connection to be queued.
            filler.waitForConnected(1000);
        }
    }
    ~FullListener()
    {
        // Only a socket that was opened is closed.
        if (fd_ >= 0)
            ::close(fd_);
    }
    FullListener(const FullListener &) = delete;
    FullListener &operator=(const FullListener &) = delete;

    [[nodiscard]] quint16 port() const { return port_; }

private:
    int fd_ = -1;
    quint16 port_ = 0;
    std::array<QTcpSocket, 1> fillers_;
};

TEST_F(ServerUploadTest, ConnectionThatNeverComesIsGivenUpAfterItsLimit)
{
    const FullListener listener;
    ASSERT_NE(listener.port(), 0);
    ServerUpload upload(clock_, UploadServer{QStringLiteral("127.0.0.1"), listener.port()});
    upload.monitorShown();
    QSignalSpy failures(&upload, &ServerUpload::failed);
    ASSERT_TRUE(upload.start(QStringLiteral("600700800")));
    clock_.advanceMs(kUploadFirstTickMs);
    upload.poll();
    // The first tick starts a post whose connection waits in the full queue.
    ASSERT_TRUE(upload.posting());
    // One turn of the event loop shows no failure yet, because the connection is still pending,
    // not refused.
    QCoreApplication::processEvents();
    EXPECT_TRUE(failures.isEmpty());
    // Advancing by the connect limit and polling makes the upload give up: posting ends, one
    // failure is reported and the run stops.
    clock_.advanceMs(kUploadConnectLimitMs);
    upload.poll();
    EXPECT_FALSE(upload.posting());
    EXPECT_EQ(failures.size(), 1);
    EXPECT_FALSE(upload.sending());
}

TEST_F(ServerUploadTest, StopAndMonitorShowEndTheRun)
{
    ServerUpload upload(clock_, UploadServer{});
    ASSERT_TRUE(upload.start(QStringLiteral("600700800")));
    upload.appendCollected(QStringLiteral("line\r\n"));
    // stop ends the run and drops the phone and the collected lines.
    upload.stop();
    EXPECT_FALSE(upload.sending());
    EXPECT_TRUE(upload.phone().isEmpty());
    EXPECT_TRUE(upload.collected().isEmpty());

    ASSERT_TRUE(upload.start(QStringLiteral("600700800")));
    upload.appendCollected(QStringLiteral("line\r\n"));
    // monitorShown does the same to a running upload.
    upload.monitorShown();
    EXPECT_FALSE(upload.sending());
    EXPECT_TRUE(upload.collected().isEmpty());
}
