#!/usr/bin/env python3
"""HTTP server for the tests, bound to 127.0.0.1 on a free port.

Prints "PORT <n> TLSPORT <m>" once listening (m: the same routes over TLS with a self-signed
certificate, 0 when no openssl program is there) and stops when its standard input closes (the test process
went away) or after ten minutes at most. Routes:
  /status/<code>    that status with a short page
  /slow?s=<sec>     headers and one byte at once, the rest of the body after <sec> seconds (max 30)
  /loop             a redirect to itself; /count/loop answers how often it was asked
  /redirect         a redirect to /echo
  /redirect-file    a redirect to file:///etc/hostname
  /garbage          bytes that are not HTTP, then the connection closes
  /big?n=<bytes>    a body of that many bytes, byte i being i % 251
  /chunked          "abc" + "defgh" in chunked encoding, so the client never learns the length
  /endless          chunks of 64 KiB in chunked encoding, without end, until the client goes away
  /cookie           sets the cookie "sid=abc123"
  /file/<name>      the bytes of <name> in the folder given as the first argument, else 404
  /_log             a JSON list of every request before it, each as the echo below describes
  anything else     a JSON echo of the request: method, path, headers (lower-case names), body
"""
import json
import os
import shutil
import ssl
import subprocess
import sys
import tempfile
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlparse

files_root = sys.argv[1] if len(sys.argv) > 1 else None
counts = {}
requests = []
counts_lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle_any(self):
        length = int(self.headers.get("Content-Length", "0") or "0")
        body = self.rfile.read(length) if length > 0 else b""
        url = urlparse(self.path)
        query = parse_qs(url.query)
        route = url.path
        echo = {
            "method": self.command,
            "path": self.path,
            "headers": {k.lower(): v for k, v in self.headers.items()},
            "body": body.decode("utf-8", "replace"),
        }
        with counts_lock:
            counts[route] = counts.get(route, 0) + 1
            if route == "/_log":
                seen = json.dumps(requests)
            else:
                requests.append(echo)
        if route == "/_log":
            self.reply(200, seen.encode(), [("Content-Type", "application/json")])
        elif route.startswith("/status/"):
            code = int(route[len("/status/"):])
            self.reply(code, ("status %d page" % code).encode())
        elif route == "/slow":
            seconds = min(float(query.get("s", ["5"])[0]), 30.0)
            self.send_response(200)
            self.send_header("Content-Length", "2")
            self.end_headers()
            self.wfile.write(b"a")
            self.wfile.flush()
            time.sleep(seconds)
            self.wfile.write(b"b")
        elif route == "/loop":
            self.reply(302, b"", [("Location", "/loop")])
        elif route.startswith("/count/"):
            with counts_lock:
                count = counts.get("/" + route[len("/count/"):], 0)
            self.reply(200, str(count).encode())
        elif route == "/redirect":
            self.reply(302, b"", [("Location", "/echo")])
        elif route == "/redirect-file":
            self.reply(302, b"", [("Location", "file:///etc/hostname")])
        elif route == "/garbage":
            self.wfile.write(b"\x00\xffNOT HTTP AT ALL\r\n\x01\x02garbage")
            self.close_connection = True
        elif route == "/big":
            n = int(query.get("n", ["0"])[0])
            self.reply(200, bytes(i % 251 for i in range(n)))
        elif route == "/chunked":
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            self.wfile.write(b"3\r\nabc\r\n5\r\ndefgh\r\n0\r\n\r\n")
        elif route == "/endless":
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            chunk = b"10000\r\n" + b"x" * 0x10000 + b"\r\n"
            try:
                while True:
                    self.wfile.write(chunk)
            except OSError:
                self.close_connection = True
        elif route == "/cookie":
            self.reply(200, b"ok", [("Set-Cookie", "sid=abc123; Path=/")])
        elif route.startswith("/file/") and files_root:
            path = os.path.join(files_root, os.path.basename(route))
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    self.reply(200, f.read())
            else:
                self.reply(404, b"missing")
        else:
            self.reply(200, json.dumps(echo).encode(), [("Content-Type", "application/json")])

    do_GET = do_POST = do_PUT = do_DELETE = do_HEAD = handle_any


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        """A client that hangs up in the middle of a reply is no error of the server's."""
        if not isinstance(sys.exc_info()[1], (ConnectionError, ssl.SSLError)):
            super().handle_error(request, client_address)


def self_signed_server():
    """The same routes over TLS, with a certificate no client trusts; None without openssl."""
    if not shutil.which("openssl"):
        return None
    folder = tempfile.mkdtemp()
    key, cert = os.path.join(folder, "key.pem"), os.path.join(folder, "cert.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                    "-nodes", "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1"],
                   check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    shutil.rmtree(folder)
    server = Server(("127.0.0.1", 0), Handler)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    return server


def main():
    servers = [Server(("127.0.0.1", 0), Handler)]
    tls = self_signed_server()
    if tls:
        servers.append(tls)
        threading.Thread(target=tls.serve_forever, daemon=True).start()

    def stop():
        for server in servers:
            server.shutdown()

    def stop_when_parent_goes():
        sys.stdin.read()
        stop()

    threading.Thread(target=stop_when_parent_goes, daemon=True).start()
    threading.Timer(600, stop).start()
    print("PORT %d TLSPORT %d" % (servers[0].server_address[1], tls.server_address[1] if tls else 0), flush=True)
    servers[0].serve_forever()
    os._exit(0)


if __name__ == "__main__":
    main()
