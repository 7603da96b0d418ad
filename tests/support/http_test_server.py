#!/usr/bin/env python3
"""A loopback HTTP(S) server for tests. Routes come from a JSON file read at every request:
{"/path": {"status": 200, "body": "text", "size": 2097152, "location": "/other",
           "silent": true, "drip": true}}
"size" sends that many bytes, "location" redirects (302 unless "status" says otherwise),
"silent" never answers, "drip" sends one byte every 0.2 s without end, "echo" answers the value of
that request header. Unknown paths get 404.
Every request's path is appended to the log file. The chosen port is printed on stdout."""
import argparse
import http.server
import json
import ssl
import sys
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--routes", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *unused):
            pass

        def do_GET(self):
            with open(args.log, "a") as log:
                log.write(self.path + "\n")
            try:
                with open(args.routes) as f:
                    routes = json.load(f)
            except (OSError, ValueError):
                routes = {}
            route = routes.get(self.path)
            if route is None:
                self.send_error(404)
                return
            if route.get("silent"):
                time.sleep(3600)
                return
            status = route.get("status", 302 if "location" in route else 200)
            if "echo" in route:
                body = self.headers.get(route["echo"], "").encode("utf-8")
            elif "size" in route:
                body = b"x" * route["size"]
            else:
                body = route.get("body", "").encode("utf-8")
            self.send_response(status)
            if "location" in route:
                self.send_header("Location", route["location"])
            if route.get("drip"):
                self.end_headers()
                while True:
                    self.wfile.write(b"x")
                    self.wfile.flush()
                    time.sleep(0.2)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True

        def handle_error(self, request, client_address):
            pass  # refused handshakes and dropped clients are what some tests do

    server = Server(("127.0.0.1", 0), Handler)
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        # The handshake runs in the request's thread, so a slow client holds up nobody.
        server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
