// HTTP downloader of the server link.
#include "app/cdownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QDebug>
#include <QTimer>

#include <limits>

CDownloader::CDownloader(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &CDownloader::Read);
}

CDownloader::~CDownloader()
{
    m_waiting.clear();
    Abort();
}

void CDownloader::MakeRequest(const QString &url)
{
    MakeRequest(QUrl(url, QUrl::TolerantMode));
}

void CDownloader::MakeRequest(const QUrl &url, const QVariant &tag, qint64 maxBytes)
{
    m_waiting.append(requestStruct{url, tag, maxBytes});
    SendWaiting();
}

qint64 CDownloader::DeadlineMs(qint64 maxBytes) const
{
    return m_timeoutMs + maxBytes * 1000 / m_leastBytesPerSecond;
}

QString CDownloader::ServerOf(const QUrl &url)
{
    return url.scheme() + QLatin1String("://") + url.host() + QLatin1Char(':')
           + QString::number(url.port(url.scheme() == QLatin1String("https") ? 443 : 80));
}

int CDownloader::RunningTo(const QString &server) const
{
    int count = 0;
    for (const runningStruct &running : m_running)
        count += ServerOf(running.request.url) == server ? 1 : 0;
    return count;
}

void CDownloader::SendWaiting()
{
    for (int i = 0; i < m_waiting.size();) {
        if (RunningTo(ServerOf(m_waiting.at(i).url)) < MaxRunningPerServer)
            Send(m_waiting.takeAt(i));
        else
            ++i;
    }
}

void CDownloader::Send(const requestStruct &request)
{
    QNetworkRequest networkRequest(request.url);
    // Qt's default already refuses a redirect from https to http; say so explicitly.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // An inactivity limit, restarted by every byte that arrives: a server that
    // accepts and then stalls is given up after it.
    networkRequest.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = m_manager->get(networkRequest);
    // Qt's network thread would otherwise read ahead without limit, whatever is
    // done with the reply: it may run only this far ahead of what is taken here.
    reply->setReadBufferSize(ReadAheadBytes);
    runningStruct &running = m_running[reply];
    running.request = request;
    // A server that keeps sending a byte now and then never falls silent:
    // the deadline ends it all the same.
    running.deadlineMs = DeadlineMs(request.maxBytes);
    running.deadline = new QTimer(this);
    running.deadline->setSingleShot(true);
    connect(running.deadline, &QTimer::timeout, this, [this, reply]() { StopReply(reply, Stop::Deadline); });
    running.deadline->start(int(qMin<qint64>(running.deadlineMs, std::numeric_limits<int>::max())));
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply]() { Take(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply]() { Take(reply); });
}

void CDownloader::StopReply(QNetworkReply *reply, Stop why)
{
    auto it = m_running.find(reply);
    if (it == m_running.end() || it->stop != Stop::None || reply->isFinished())
        return;
    it->stop = why;
    it->received.clear();
    reply->abort();  // finishes the reply: Read reports it
}

void CDownloader::Abort(const std::function<bool(const QVariant &tag)> &picks)
{
    const auto picked = [&picks](const requestStruct &request) { return !picks || picks(request.tag); };
    m_waiting.removeIf(picked);
    const QList<QNetworkReply *> replies = m_running.keys();
    for (QNetworkReply *reply : replies) {
        if (!picked(m_running.value(reply).request))
            continue;
        const runningStruct running = m_running.take(reply);
        delete running.deadline;
        disconnect(reply, nullptr, this, nullptr);
        // Read finds it gone and only frees it.
        reply->abort();
        reply->deleteLater();
    }
    SendWaiting();
}

bool CDownloader::Pending(const std::function<bool(const QVariant &tag)> &picks) const
{
    for (const requestStruct &request : m_waiting)
        if (picks(request.tag))
            return true;
    for (const runningStruct &running : m_running)
        if (picks(running.request.tag))
            return true;
    return false;
}

void CDownloader::Take(QNetworkReply *reply)
{
    auto it = m_running.find(reply);
    if (it == m_running.end() || it->stop != Stop::None || reply->isFinished())
        return;
    it->received += reply->readAll();
    const qint64 cap = it->request.maxBytes;
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (it->received.size() > cap || announced > cap)
        StopReply(reply, Stop::OverCap);
}

void CDownloader::Read(QNetworkReply *reply)
{
    reply->deleteLater();
    if (!m_running.contains(reply))
        return;  // ended by AbortAll: nobody waits for it
    runningStruct running = m_running.take(reply);
    delete running.deadline;
    QByteArray received = running.received;
    const qint64 cap = running.request.maxBytes;
    if (running.stop == Stop::None && reply->isReadable()) {
        received += reply->readAll();
        if (received.size() > cap)
            running.stop = Stop::OverCap;
    }
    m_tag = running.request.tag;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_status = status;

    // The place it held goes to the next waiting request before the listener
    // hears of this one, which may ask again at once.
    SendWaiting();

    // The cap and the deadline abort a reply here, so any other cancelled one
    // is the transfer time-out.
    if (running.stop == Stop::OverCap)
        m_error = tr("The server sent more than %1 bytes: the transfer was stopped.").arg(cap);
    else if (running.stop == Stop::Deadline)
        m_error = tr("The server did not finish its answer within %1 s: the transfer was stopped.")
                      .arg(running.deadlineMs / 1000.0);
    else if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        m_error = tr("The server sent nothing for %1 s.").arg(m_timeoutMs / 1000.0);
    // A status the server sent says more than the network's text for it
    // (which repeats the whole address).
    else if (status != 0 && (status < 200 || status > 299))
        m_error = tr("The server answered with status %1.").arg(status);
    // The network reports a body that ended before its announced length or
    // its last chunk as a closed connection: the answer is incomplete.
    else if (status != 0 && reply->error() == QNetworkReply::RemoteHostClosedError)
        m_error = tr("The server's answer broke off after %1 bytes.").arg(received.size());
    else if (reply->error() != QNetworkReply::NoError)
        m_error = reply->errorString();
    else if (status < 200 || status > 299)
        m_error = tr("The server answered with status %1.").arg(status);
    else
        m_error.clear();

    if (!m_error.isEmpty()) {
        qDebug() << "Download failed:" << reply->url().toString(QUrl::RemoveQuery) << m_error;
        emit DownloadFailed(m_error);
        return;
    }
    m_data = received;
    emit DataReadyRead(&m_data);
}
