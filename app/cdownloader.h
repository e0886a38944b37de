// HTTP GET client of the server link: every reply is judged (network error,
// HTTP status, silence, deadline, size) before its bytes are handed on, so a
// failed request never reaches its listener as data.
//
// A request is abandoned when the server stays silent for the time-out, when
// it has not finished by its deadline (the time-out plus its cap at the
// slowest pace allowed: a server that drips cannot hold it for weeks), or as
// soon as its reply passes its cap (a server cannot fill the memory). At most
// MaxRunningPerServer requests run at once to one server; the others wait
// unsent, their clocks not running, and go out as running ones end, so a
// request to a server that answers is never failed for the ones before it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class CDownloader : public QObject
{
    Q_OBJECT

public:
    // A request that receives nothing for this long is abandoned.
    static constexpr int DefaultTimeoutMs = 30000;
    // The cap of a request that names none: far above any text the server sends.
    static constexpr qint64 DefaultMaxBytes = 4 * 1024 * 1024;
    // The slowest average pace at which a reply may bring its whole cap.
    static constexpr qint64 DefaultLeastBytesPerSecond = 64 * 1024;
    // Below the network manager's six connections per server, so that it never
    // queues a request of its own with the request's clock already running.
    static constexpr int MaxRunningPerServer = 6;

    explicit CDownloader(QObject *parent);
    ~CDownloader() override;

    // Sends a GET for url (text parsed tolerantly, as typed addresses are).
    void MakeRequest(const QString &url);
    // Sends a GET; tag comes back in m_tag when the reply is handed on. A reply
    // that announces or brings more than maxBytes fails.
    void MakeRequest(const QUrl &url, const QVariant &tag = QVariant(), qint64 maxBytes = DefaultMaxBytes);
    // Ends every request, running or waiting, whose tag the test picks (all
    // of them without one), without a word to the listener: whoever asked for
    // them is gone. Their replies are freed.
    void Abort(const std::function<bool(const QVariant &tag)> &picks = nullptr);
    // Whether a request whose tag the test picks is running or waiting.
    bool Pending(const std::function<bool(const QVariant &tag)> &picks) const;
    // Requests sent and not yet finished, and requests waiting for their turn.
    int RunningCount() const { return int(m_running.size()); }
    int WaitingCount() const { return int(m_waiting.size()); }

    // The silence allowed before a request is abandoned; applies to requests
    // sent after the call.
    void SetTimeoutMs(int milliseconds) { m_timeoutMs = milliseconds; }
    int TimeoutMs() const { return m_timeoutMs; }
    // The slowest pace allowed; applies to requests sent after the call.
    void SetLeastBytesPerSecond(qint64 bytes) { m_leastBytesPerSecond = qMax<qint64>(1, bytes); }
    // How long a request with this cap may take in all.
    qint64 DeadlineMs(qint64 maxBytes) const;

    // Bytes of the last successful reply; DataReadyRead points here.
    QByteArray m_data;
    QNetworkAccessManager *m_manager = nullptr;
    // Of the reply being handed on: its tag, and why it failed (empty on success).
    QVariant m_tag;
    QString m_error;
    int m_status = 0;  // its HTTP status, 0 when none came

signals:
    // A 2xx reply arrived in full.
    void DataReadyRead(QByteArray *data);
    // Network error, non-2xx status, a server silent for the time-out, a
    // deadline passed or a reply beyond its cap; m_error says which.
    void DownloadFailed(const QString &error);

private slots:
    void Read(QNetworkReply *reply);

private:
    // How far the network may read ahead of Take.
    static constexpr qint64 ReadAheadBytes = 256 * 1024;

    enum class Stop { None, OverCap, Deadline };
    struct requestStruct {
        QUrl url;
        QVariant tag;
        qint64 maxBytes = DefaultMaxBytes;
    };
    struct runningStruct {
        requestStruct request;
        QByteArray received;
        QTimer *deadline = nullptr;
        qint64 deadlineMs = 0;
        Stop stop = Stop::None;
    };

    static QString ServerOf(const QUrl &url);
    int RunningTo(const QString &server) const;
    void Send(const requestStruct &request);
    // Sends the waiting requests that have a free place.
    void SendWaiting();
    // Takes what has arrived of a reply, and stops the reply once it announces
    // or has brought more than its cap.
    void Take(QNetworkReply *reply);
    void StopReply(QNetworkReply *reply, Stop why);

    int m_timeoutMs = DefaultTimeoutMs;
    qint64 m_leastBytesPerSecond = DefaultLeastBytesPerSecond;
    QHash<QNetworkReply *, runningStruct> m_running;
    QList<requestStruct> m_waiting;
};
