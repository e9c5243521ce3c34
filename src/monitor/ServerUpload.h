#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;

namespace kavdex {

class TickClock;

// Where the monitor's collected lines go: plain HTTP on a connection opened for each post.
struct UploadServer {
    QString host;
    quint16 port = 80;

    // "host" or "host:port" as the settings file holds it; the maker's server when empty or unreadable.
    [[nodiscard]] static UploadServer fromSetting(const QString &text);
    // The request's Host header: the host name, with the port when it is not the standard one.
    [[nodiscard]] QString hostHeader() const;
};

inline constexpr int kUploadPosts = 60;
inline constexpr int kUploadPhoneMinLength = 9;
inline constexpr int kUploadPhoneFieldLength = 16;
inline constexpr qint64 kUploadFirstTickMs = 100;
inline constexpr qint64 kUploadIdleTickMs = 1000;
inline constexpr qint64 kUploadAfterPostMs = 10000;
// The original waited 41 steps of 100 ms for the connection.
inline constexpr qint64 kUploadConnectLimitMs = 4100;
// Lines wait for a post; without one the text keeps at most this many characters.
inline constexpr qsizetype kUploadCollectedLimit = 1 << 20;

// The bytes of one post (Windows-1250): the counter is the number of posts made before it.
[[nodiscard]] QByteArray uploadRequest(const QString &hostHeader, const QString &phone, int counter,
                                       const QString &collected);

// The monitor's upload of collected status lines: the sending state that the upload window
// starts and stops, the upload timer on the injected clock, and the post on a socket whose
// signals drive it, so nothing waits on the window's thread.
class ServerUpload final : public QObject {
    Q_OBJECT
public:
    ServerUpload(const TickClock &clock, UploadServer server, QObject *parent = nullptr);
    ~ServerUpload() override;

    // The upload window's start: false, and nothing changes, for a phone number under 9 characters.
    bool start(const QString &phone);
    // The upload window's stop: the run ends and its state and collected lines are dropped.
    void stop();
    // The monitor was shown: no sending, nothing collected, the timer starts over.
    void monitorShown();
    // The monitor window closed: no more ticks until it is shown again.
    void monitorHidden();

    // Lines as "hh:mm:ss line CR LF" that the monitor collected since its last call.
    void appendCollected(const QString &lines);
    // The monitor's timers call this often: runs the upload timer's tick when it is due and
    // gives up a connection that did not come in time.
    void poll();

    [[nodiscard]] bool sending() const { return sending_; }
    [[nodiscard]] bool posting() const { return socket_ != nullptr; }
    [[nodiscard]] int postCounter() const { return counter_; }
    [[nodiscard]] const QString &phone() const { return phone_; }
    [[nodiscard]] const QString &collected() const { return collected_; }
    [[nodiscard]] const UploadServer &server() const { return server_; }
    // Takes effect with the next post.
    void setServer(UploadServer server) { server_ = std::move(server); }
    // The monitor's activity labels while sending.
    [[nodiscard]] QString activityText() const;

Q_SIGNALS:
    // The monitor's `LabelTcpSent`.
    void labelChanged(const QString &text);
    // The whole request text, for the monitor's event memo.
    void requestSent(const QString &request);
    // The message box of a failed post; sending has stopped.
    void failed(const QString &message);
    // A post ended, with or without its request handed to the connection.
    void postFinished(bool sent);

private:
    void tick();
    void beginPost();
    void connected();
    void connectFailed();
    void finishPost(bool sent);
    void stopAfterLastPost();
    void closeSocket();

    const TickClock &clock_;
    UploadServer server_;
    QTcpSocket *socket_ = nullptr;
    bool timerRunning_ = false;
    qint64 nextTickMs_ = 0;
    qint64 connectDeadlineMs_ = 0;
    bool sending_ = false;
    int counter_ = 0;
    QString phone_;
    QString collected_;
};

}  // namespace kavdex
