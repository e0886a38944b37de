// HTTP GET client of the server link: every reply is judged (network error,
// HTTP status, time-out) before its bytes are handed on, so a failed request
// never reaches its listener as data. A request times out only when the server
// stays silent: a slow transfer that keeps receiving data runs to its end. A
// reply larger than its request's cap is stopped as soon as it passes the cap,
// so a server cannot fill the memory.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

class QNetworkAccessManager;
class QNetworkReply;

class CDownloader : public QObject
{
    Q_OBJECT

public:
    // A request that receives nothing for this long is abandoned.
    static constexpr int DefaultTimeoutMs = 30000;
    // The cap of a request that names none: far above any text the server sends.
    static constexpr qint64 DefaultMaxBytes = 4 * 1024 * 1024;

    explicit CDownloader(QObject *parent);

    // Sends a GET for url (text parsed tolerantly, as typed addresses are).
    void MakeRequest(const QString &url);
    // Sends a GET; tag comes back in m_tag when the reply is handed on. A reply
    // that announces or brings more than maxBytes fails.
    void MakeRequest(const QUrl &url, const QVariant &tag = QVariant(), qint64 maxBytes = DefaultMaxBytes);

    // The silence allowed before a request is abandoned; applies to requests
    // sent after the call.
    void SetTimeoutMs(int milliseconds) { m_timeoutMs = milliseconds; }
    int TimeoutMs() const { return m_timeoutMs; }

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
    // Network error, non-2xx status, a server silent for the time-out or a reply
    // beyond its cap; m_error says which.
    void DownloadFailed(const QString &error);

private slots:
    void Read(QNetworkReply *reply);

private:
    // How far the network may read ahead of Take.
    static constexpr qint64 ReadAheadBytes = 256 * 1024;

    // Takes what has arrived of a reply, and stops the reply once it announces
    // or has brought more than its cap.
    void Take(QNetworkReply *reply);

    int m_timeoutMs = DefaultTimeoutMs;
    // What each running reply has brought so far.
    QHash<QNetworkReply *, QByteArray> m_received;
};
