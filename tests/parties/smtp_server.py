"""A loopback SMTP server for the mail tests (Debian's python3-aiosmtpd).

smtp_server.py MODE CERT KEY USER PASSWORD OUTDIR
MODE is "tls" (TLS from the first byte) or "starttls" (STARTTLS required).
Login is required. Prints "PORT <n>" once it listens, writes every message
it receives as OUTDIR/<n>.json (parsed with the email package) and stops
when its standard input closes.
"""
import json
import os
import socket
import ssl
import sys

from email import message_from_bytes, policy

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Saver:
    def __init__(self, outdir):
        self.outdir = outdir
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        msg = message_from_bytes(envelope.content, policy=policy.default)
        parts = {}
        for part in msg.walk():
            if part.get_content_maintype() == "text":
                text = part.get_content().replace("\r\n", "\n")
                parts[part.get_content_type()] = text
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": str(msg["From"]),
            "to": str(msg["To"]),
            "reply_to": str(msg["Reply-To"]),
            "subject": str(msg["Subject"]),
            "date": str(msg["Date"] or ""),
            "message_id": str(msg["Message-ID"] or ""),
            "content_type": msg.get_content_type(),
            "parts": parts,
        }
        self.count += 1
        path = os.path.join(self.outdir, "%03d.json" % self.count)
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False)
        os.replace(path + ".tmp", path)
        return "250 OK"


def main():
    mode, cert, key, user, password, outdir = sys.argv[1:7]
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (auth_data.login == user.encode() and auth_data.password == password.encode())
        # handled=False: the server answers 535 itself.
        return AuthResult(success=ok, handled=False)

    port = free_port()
    options = dict(authenticator=authenticator, auth_required=True)
    if mode == "tls":
        controller = Controller(Saver(outdir), hostname="127.0.0.1", port=port,
                                ssl_context=context, auth_require_tls=False, **options)
    else:
        controller = Controller(Saver(outdir), hostname="127.0.0.1", port=port,
                                tls_context=context, require_starttls=True, **options)
    controller.start()
    print("PORT %d" % port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
