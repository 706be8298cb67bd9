# Prints an HS512 token for the demo: key file, subject, project, lifetime in seconds.
import base64, hashlib, hmac, json, sys, time

key_file, subject, project, lifetime = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
key = open(key_file, "rb").read().strip()


def segment(obj):
    raw = json.dumps(obj, separators=(",", ":")).encode()
    return base64.urlsafe_b64encode(raw).rstrip(b"=").decode()


now = int(time.time())
head = segment({"alg": "HS512", "typ": "JWT"})
body = segment({"sub": subject, "projectId": project, "custom": {"tokenType": "project"},
                "iat": now, "nbf": now, "exp": now + lifetime})
mac = hmac.new(key, f"{head}.{body}".encode(), hashlib.sha512).digest()
print(f"{head}.{body}." + base64.urlsafe_b64encode(mac).rstrip(b"=").decode())
