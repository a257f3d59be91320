#!/usr/bin/python3
"""The peers of the upload tests on 127.0.0.1: an FTP server, or a web proxy that only tunnels.

Prints the port it listens on as the first line of its output and runs until its standard
input closes, so that it never outlives the test that started it.

  ftp_peer.py ftp ROOT USER PASSWORD [READ_LIMIT]   READ_LIMIT: bytes a second taken from uploads
  ftp_peer.py proxy                                 prints "CONNECT host:port" for every tunnel
"""
import logging
import os
import socket
import sys
import threading


def exit_when_stdin_closes():
    def watch():
        sys.stdin.read()
        os._exit(0)
    threading.Thread(target=watch, daemon=True).start()


def serve_ftp(root, user, password, read_limit):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
    from pyftpdlib.servers import FTPServer

    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0
    handler.banner = "ready"
    if read_limit > 0:
        dtp = ThrottledDTPHandler
        dtp.read_limit = read_limit
        handler.dtp_handler = dtp
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


def relay(source, target):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            target.sendall(data)
    except OSError:
        pass
    finally:
        for s in (source, target):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def tunnel(client):
    request = b""
    while b"\r\n\r\n" not in request:
        chunk = client.recv(4096)
        if not chunk:
            client.close()
            return
        request += chunk
    words = request.split(b"\r\n", 1)[0].split()
    if len(words) < 2 or words[0] != b"CONNECT":
        client.sendall(b"HTTP/1.1 405 Method Not Allowed\r\n\r\n")
        client.close()
        return
    host, _, port = words[1].decode().rpartition(":")
    print("CONNECT " + words[1].decode(), flush=True)
    try:
        upstream = socket.create_connection((host.strip("[]"), int(port)))
    except OSError:
        client.sendall(b"HTTP/1.1 502 Bad Gateway\r\n\r\n")
        client.close()
        return
    client.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
    threading.Thread(target=relay, args=(upstream, client), daemon=True).start()
    relay(client, upstream)


def serve_proxy():
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print(listener.getsockname()[1], flush=True)
    while True:
        client, _ = listener.accept()
        threading.Thread(target=tunnel, args=(client,), daemon=True).start()


def main():
    exit_when_stdin_closes()
    if sys.argv[1] == "ftp":
        limit = int(sys.argv[5]) if len(sys.argv) > 5 else 0
        serve_ftp(sys.argv[2], sys.argv[3], sys.argv[4], limit)
    else:
        serve_proxy()


if __name__ == "__main__":
    main()
