#!/usr/bin/python3
"""A small HTTP server on the loopback interface for the network tests.

It prints its port on the first line of its output, then answers GETs:
  /text/<quoted text>     200 with that text as the body
  /status/<n>             status n with a short body
  /bytes/<n>              200 with n bytes and their length
  /unsized/<n>            200 with n bytes and no length (ends by closing)
  /cut/<n>                200 announcing n bytes, sends half of them, closes
  /stall                  answers nothing for a minute
  /stall-body/<n>         200 announcing n bytes, sends 10, then nothing
  /slow/<n>               200 with n bytes sent 1,000 at a time, 50 ms apart
  /last-request           200 with the path and query of the request before
  /redirect/<quoted url>  302 to that address
It ends when its standard input closes, so it never outlives its test.
"""
import http.server
import os
import sys
import threading
import time
import urllib.parse

last_request = ""


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def answer(self, status, body, length=None):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        if length is not None:
            self.send_header("Content-Length", str(length))
        self.end_headers()
        self.wfile.write(body)
        self.wfile.flush()

    def do_GET(self):
        global last_request
        path = self.path.split("?", 1)[0]
        parts = path.strip("/").split("/", 1)
        kind, argument = parts[0], parts[1] if len(parts) > 1 else ""
        if kind != "last-request":
            last_request = self.path
        try:
            if kind == "text":
                body = urllib.parse.unquote_to_bytes(argument)
                self.answer(200, body, len(body))
            elif kind == "status":
                self.answer(int(argument), b"no such thing", 13)
            elif kind == "bytes":
                n = int(argument)
                self.answer(200, b"q" * n, n)
            elif kind == "unsized":
                self.answer(200, b"q" * int(argument))
            elif kind == "cut":
                n = int(argument)
                self.answer(200, b"q" * (n // 2), n)
            elif kind == "stall":
                time.sleep(60)
            elif kind == "stall-body":
                self.answer(200, b"q" * 10, int(argument))
                time.sleep(60)
            elif kind == "slow":
                n = int(argument)
                self.send_response(200)
                self.send_header("Content-Length", str(n))
                self.end_headers()
                while n > 0:
                    chunk = min(n, 1000)
                    self.wfile.write(b"q" * chunk)
                    self.wfile.flush()
                    n -= chunk
                    time.sleep(0.05)
            elif kind == "redirect":
                self.send_response(302)
                self.send_header("Location", urllib.parse.unquote(argument))
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif kind == "last-request":
                body = last_request.encode()
                self.answer(200, body, len(body))
            else:
                self.answer(404, b"unknown", 7)
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()
    os._exit(0)


main()
