// HTTP downloader of the server link.
#include "app/cdownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
const char *const TagProperty = "vexloTag";
const char *const CapProperty = "vexloMaxBytes";
const char *const OverCapProperty = "vexloOverCap";
}  // namespace

CDownloader::CDownloader(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &CDownloader::Read);
}

void CDownloader::MakeRequest(const QString &url)
{
    MakeRequest(QUrl(url, QUrl::TolerantMode));
}

void CDownloader::MakeRequest(const QUrl &url, const QVariant &tag, qint64 maxBytes)
{
    QNetworkRequest request(url);
    // Qt's default already refuses a redirect from https to http; say so explicitly.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // An inactivity limit, restarted by every byte that arrives: a server that
    // accepts and then stalls must not leave a pending request behind for the
    // rest of the run, while a large file over a slow line is not cut off.
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = m_manager->get(request);
    reply->setProperty(TagProperty, tag);
    reply->setProperty(CapProperty, maxBytes);
    // Qt's network thread would otherwise read ahead without limit, whatever is
    // done with the reply: it may run only this far ahead of what is taken here.
    reply->setReadBufferSize(ReadAheadBytes);
    m_received.insert(reply, QByteArray());
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply]() { Take(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply]() { Take(reply); });
}

void CDownloader::Take(QNetworkReply *reply)
{
    if (reply->isFinished() || reply->property(OverCapProperty).toBool() || !m_received.contains(reply))
        return;
    QByteArray &received = m_received[reply];
    received += reply->readAll();
    const qint64 cap = reply->property(CapProperty).toLongLong();
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (received.size() <= cap && announced <= cap)
        return;
    reply->setProperty(OverCapProperty, true);
    m_received.remove(reply);
    reply->abort();  // finishes the reply: Read reports it
}

void CDownloader::Read(QNetworkReply *reply)
{
    reply->deleteLater();
    QByteArray received = m_received.take(reply);
    if (!reply->property(OverCapProperty).toBool() && reply->isReadable()) {
        received += reply->readAll();
        if (received.size() > reply->property(CapProperty).toLongLong())
            reply->setProperty(OverCapProperty, true);
    }
    m_tag = reply->property(TagProperty);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_status = status;

    // Only the cap aborts a reply here, so any other cancelled one is the
    // transfer time-out.
    if (reply->property(OverCapProperty).toBool())
        m_error = tr("The server sent more than %1 bytes: the transfer was stopped.")
                      .arg(reply->property(CapProperty).toLongLong());
    else if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        m_error = tr("The server sent nothing for %1 s.").arg(m_timeoutMs / 1000.0);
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
