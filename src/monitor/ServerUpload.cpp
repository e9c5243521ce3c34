/*
 * Posts the monitor's collected status lines to a collection server over HTTP, one connection per
 * post. poll fires tick once the timer is due; while sending, tick opens a socket whose connected
 * signal writes the request and clears the collected text. An error or the deadline in poll gives
 * the post up. finishPost re-arms the timer and ends sending on failure or after the last post.
 */
#include "monitor/ServerUpload.h"

#include "base/Cp1250.h"
#include "base/TickClock.h"
#include "link/MakerWebAddress.h"

#include <QTcpSocket>

namespace kavdex {

namespace {

constexpr const char *kPath = "/mpu/collector.php";
constexpr quint16 kHttpPort = 80;

const QString kCrLf = QStringLiteral("\r\n");

QString failureMessage()
{
    return QStringLiteral("Błąd wysyłania danych na serwer ! Operacja przerwana.");
}

}  // namespace

// The last colon splits host from port. "" gives the maker's server on 80, "srv" gives srv on 80
// and "srv:8080" gives srv on 8080. "srv:0", "srv:abc", "srv:70000" and ":80" fall back to the
// maker's server.
UploadServer UploadServer::fromSetting(const QString &text)
{
    const UploadServer maker{QString::fromLatin1(kMakerWebAddress), kHttpPort};
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return maker;
    const qsizetype colon = trimmed.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return UploadServer{trimmed, kHttpPort};
    bool ok = false;
    const uint port = trimmed.mid(colon + 1).toUInt(&ok);
    if (!ok || port == 0 || port > 65535 || colon == 0)
        return maker;
    return UploadServer{trimmed.left(colon), static_cast<quint16>(port)};
}

QString UploadServer::hostHeader() const
{
    return port == kHttpPort ? host : host + QLatin1Char(':') + QString::number(port);
}

// Content-Length counts the body's bytes after Windows-1250 encoding, so it matches what is
// written. Phone "123456789" with counter 3 starts the body "123456789;3;" CR LF, then the
// asterisk line and CR LF.
QByteArray uploadRequest(const QString &hostHeader, const QString &phone, int counter, const QString &collected)
{
    const QByteArray body = toCp1250(phone + QLatin1Char(';') + QString::number(counter) + QLatin1Char(';') + kCrLf
                                     + QStringLiteral("*********") + kCrLf + collected);
    const QByteArray head = toCp1250(
        QStringLiteral("POST %1 HTTP/1.1").arg(QLatin1String(kPath)) + kCrLf + QStringLiteral("Host: ") + hostHeader
        + kCrLf + QStringLiteral("Content-Type: text/plain") + kCrLf + QStringLiteral("Connection: keep-alive") + kCrLf
        + QStringLiteral("Content-Length: ") + QString::number(body.size()) + kCrLf + kCrLf);
    return head + body;
}

ServerUpload::ServerUpload(const TickClock &clock, UploadServer server, QObject *parent)
    : QObject(parent), clock_(clock), server_(std::move(server))
{
}

ServerUpload::~ServerUpload()
{
    closeSocket();
}

bool ServerUpload::start(const QString &phone)
{
    if (phone.size() < kUploadPhoneMinLength)
        return false;
    phone_ = phone;
    sending_ = true;
    return true;
}

void ServerUpload::stop()
{
    if (posting()) {
        closeSocket();
        timerRunning_ = true;
        nextTickMs_ = clock_.nowMs() + kUploadIdleTickMs;
    }
    collected_.clear();
    sending_ = false;
    counter_ = 0;
    phone_.clear();
}

void ServerUpload::monitorShown()
{
    closeSocket();
    sending_ = false;
    collected_.clear();
    timerRunning_ = true;
    nextTickMs_ = clock_.nowMs() + kUploadFirstTickMs;
}

void ServerUpload::monitorHidden()
{
    closeSocket();
    timerRunning_ = false;
}

void ServerUpload::appendCollected(const QString &lines)
{
    // With the limit at 1 << 20 (1048576), a text of 1048600 characters is cut after the first
    // newline at or past index 24, so only whole lines go. With no newline there, everything is
    // dropped.
    collected_ += lines;
    if (collected_.size() <= kUploadCollectedLimit)
        return;
    // Without posts the oldest whole lines go first.
    const qsizetype cut = collected_.indexOf(QLatin1Char('\n'), collected_.size() - kUploadCollectedLimit);
    collected_.remove(0, cut < 0 ? collected_.size() : cut + 1);
}

QString ServerUpload::activityText() const
{
    return QStringLiteral("ORVEL (%1)").arg(counter_);
}

void ServerUpload::poll()
{
    // A socket that has already connected is not given up by the deadline.
    if (socket_ != nullptr && clock_.nowMs() >= connectDeadlineMs_
        && socket_->state() != QAbstractSocket::ConnectedState) {
        connectFailed();
        return;
    }
    if (timerRunning_ && clock_.nowMs() >= nextTickMs_)
        tick();
}

void ServerUpload::tick()
{
    if (sending_) {
        // The timer rests while the post runs; the post's end starts it again.
        timerRunning_ = false;
        beginPost();
        return;
    }
    nextTickMs_ = clock_.nowMs() + kUploadIdleTickMs;
    Q_EMIT labelChanged(QStringLiteral("Analiza."));
    stopAfterLastPost();
}

void ServerUpload::beginPost()
{
    socket_ = new QTcpSocket(this);
    connectDeadlineMs_ = clock_.nowMs() + kUploadConnectLimitMs;
    connect(socket_, &QTcpSocket::connected, this, &ServerUpload::connected);
    connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
        if (socket_ != nullptr && socket_->state() != QAbstractSocket::ConnectedState)
            connectFailed();
    });
    socket_->connectToHost(server_.host, server_.port);
}

void ServerUpload::connected()
{
    // The request carries the counter before the increment, so the first post sends 0. Lines
    // collected after this point go into the next post.
    const QByteArray request = uploadRequest(server_.hostHeader(), phone_, counter_, collected_);
    collected_.clear();
    ++counter_;
    Q_EMIT requestSent(fromCp1250(request));
    // Success only means every byte went into the socket's buffer, not that the server got or
    // answered them.
    const bool handed = socket_->write(request) == request.size();
    // disconnectFromHost sends what is still buffered before it closes.
    socket_->disconnectFromHost();
    finishPost(handed);
}

void ServerUpload::connectFailed()
{
    socket_->abort();
    finishPost(false);
}

void ServerUpload::finishPost(bool sent)
{
    if (socket_ != nullptr) {
        socket_->disconnect(this);
        // A socket still sending its request closes once the bytes are out.
        QTcpSocket *socket = socket_;
        socket_ = nullptr;
        if (socket->state() == QAbstractSocket::UnconnectedState)
            socket->deleteLater();
        else
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
    if (!sent) {
        sending_ = false;
        Q_EMIT failed(failureMessage());
    }
    Q_EMIT labelChanged(QStringLiteral("Wysłano do analizy : ") + QString::number(counter_));
    // Success or not, the next tick comes 10 s later. After a failure that tick finds sending off
    // and only re-arms at the idle interval.
    timerRunning_ = true;
    nextTickMs_ = clock_.nowMs() + kUploadAfterPostMs;
    stopAfterLastPost();
    Q_EMIT postFinished(sent);
}

void ServerUpload::stopAfterLastPost()
{
    // With kUploadPosts at 60, the run ends right after the 60th post and the counter restarts at
    // 0.
    if (counter_ > kUploadPosts - 1) {
        sending_ = false;
        counter_ = 0;
    }
}

void ServerUpload::closeSocket()
{
    // Unlike finishPost, this drops any unsent request bytes at once and emits no signal.
    if (socket_ == nullptr)
        return;
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

}  // namespace kavdex
