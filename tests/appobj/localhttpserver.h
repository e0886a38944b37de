// A tiny HTTP/1.1 server on 127.0.0.1 for the server-link tests: answers each
// GET from a table of paths, records what was asked, and can stall or send its
// answer slowly on purpose.
#pragma once

#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

class LocalHttpServer
{
public:
    struct Route {
        int status = 200;
        QByteArray body;
        bool stall = false;  // accept the request and never answer
        bool stallAfterHeaders = false;  // send the headers, then nothing of the body
        // Send the body trickleBytes at a time, trickleMs apart (0: all at once).
        int trickleMs = 0;
        int trickleBytes = 1;
    };

    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this]() {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                Serve(socket);
        });
    }

    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // The route of a path (without query).
    void Set(const QString &path, const Route &route) { m_routes[path] = route; }
    void Set(const QString &path, const QByteArray &body, int status = 200) { Set(path, Route{status, body, false}); }

    // Request targets as they came over the wire ("/path?query").
    QStringList targets;
    // Raw first bytes of connections that did not speak plain HTTP.
    int foreignConnections = 0;

private:
    void Serve(QTcpSocket *socket)
    {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
            QByteArray &buffer = m_buffers[socket];
            buffer += socket->readAll();
            if (!buffer.startsWith("GET ")) {
                if (buffer.size() >= 4) {
                    ++foreignConnections;
                    socket->disconnectFromHost();
                }
                return;
            }
            if (!buffer.contains("\r\n\r\n"))
                return;
            const QByteArray line = buffer.left(buffer.indexOf("\r\n"));
            const QString target = QString::fromLatin1(line.split(' ').value(1));
            targets << target;
            const Route route = m_routes.value(target.section(QLatin1Char('?'), 0, 0), Route{404, "Not here", false});
            if (route.stall)
                return;
            socket->write("HTTP/1.1 " + QByteArray::number(route.status) + " X\r\nContent-Type: text/plain\r\n"
                          + "Content-Length: " + QByteArray::number(route.body.size())
                          + "\r\nConnection: close\r\n\r\n");
            if (route.stallAfterHeaders)
                return;
            if (route.trickleMs <= 0) {
                socket->write(route.body);
                socket->disconnectFromHost();
                return;
            }
            auto *pieces = new QTimer(socket);
            auto rest = std::make_shared<QByteArray>(route.body);
            const int size = qMax(1, route.trickleBytes);
            QObject::connect(pieces, &QTimer::timeout, socket, [socket, pieces, rest, size]() {
                socket->write(rest->left(size));
                rest->remove(0, size);
                if (rest->isEmpty()) {
                    pieces->stop();
                    socket->disconnectFromHost();
                }
            });
            pieces->start(route.trickleMs);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket]() {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }

    QMap<QString, Route> m_routes;
    QMap<QTcpSocket *, QByteArray> m_buffers;
    // Last, so it goes first: its sockets still open (a stalled request) report
    // their disconnection while the tables above exist.
    QTcpServer m_server;
};
