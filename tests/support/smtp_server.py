#!/usr/bin/env python3
"""A real SMTP server on 127.0.0.1 for the mail tests (aiosmtpd).

    smtp_server.py --out FOLDER [--cert PEM --key PEM] [--user U --password P]

With a certificate it offers STARTTLS (and requires it before AUTH); with a
user it requires AUTH. Each message the server takes becomes FOLDER/<n>.json:
envelope sender and recipients, the decoded header fields, the text body and
the attachments (name and Base64 of the bytes). Every AUTH attempt the server
sees, successful or not, is one line of FOLDER/auth.log, so a test can tell
that no password was ever offered. Prints "READY <port>" once it listens and
runs until its standard input closes.
"""

import argparse
import base64
import email
import email.policy
import json
import os
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Store:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "headers": {k: str(v) for k, v in message.items()},
            "body": body.get_content() if body is not None else "",
            "attachments": [
                {"name": part.get_filename() or "",
                 "data": base64.b64encode(part.get_payload(decode=True) or b"").decode()}
                for part in message.iter_attachments()
            ],
            "raw": envelope.content.decode("utf-8", "replace"),
        }
        path = os.path.join(self.folder, "%d.json" % self.count)
        with open(path + ".part", "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False)
        os.replace(path + ".part", path)
        return "250 OK"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--out", required=True)
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user")
    p.add_argument("--password")
    a = p.parse_args()

    auth_log = os.path.join(a.out, "auth.log")

    def authenticate(server, session, envelope, mechanism, data):
        login = data.login.decode() if isinstance(data, LoginPassword) else ""
        with open(auth_log, "a", encoding="utf-8") as f:
            f.write("%s %s tls=%s\n" % (mechanism, login, session.ssl is not None))
        ok = (isinstance(data, LoginPassword) and data.login.decode() == a.user
              and data.password.decode() == a.password)
        return AuthResult(success=ok)

    kwargs = {}
    if a.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(a.cert, a.key)
        kwargs.update(tls_context=context, require_starttls=True, auth_require_tls=True)
    else:
        # Offers AUTH on the plain connection, so that a client that would
        # send a password without TLS is seen doing it.
        kwargs.update(auth_require_tls=False)
    if a.user:
        kwargs.update(authenticator=authenticate, auth_required=True)

    port = free_port()
    controller = Controller(Store(a.out), hostname="127.0.0.1", port=port, **kwargs)
    controller.start()
    print("READY %d" % port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
