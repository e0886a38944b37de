// HTTP downloader of the server link.
#include "app/cdownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
const char *const TagProperty = "vexloTag";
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

void CDownloader::MakeRequest(const QUrl &url, const QVariant &tag)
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
}

void CDownloader::Read(QNetworkReply *reply)
{
    reply->deleteLater();
    m_tag = reply->property(TagProperty);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_status = status;

    // Nothing here aborts a reply, so a cancelled one is the transfer time-out.
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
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
    m_data = reply->readAll();
    emit DataReadyRead(&m_data);
}
