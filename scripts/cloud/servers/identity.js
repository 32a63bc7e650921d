'use strict';
// Our stand-in for the identity service: the two operations of its unsigned
// JSON API the game uses, GetId and GetCredentialsForIdentity. It hands out
// the object store stand-in's own test key pair (s3rver's public S3RVER pair,
// no real credentials), so the other test servers take the signed requests.
//
// Tests steer it through /control:
//   POST /control/mode {"mode": M}  M = "normal": credentials valid for an hour
//                                       "expired": credentials already expired
//                                       "refused": both operations answer NotAuthorizedException
//                                       "foreign": a key pair the object store does not know
//   POST /control/reset             back to "normal", counters to zero
//   GET  /control/stats             {"mode", "getId", "getCredentials"} (requests answered)
// Usage: node identity.js PORT_FILE
const http = require('http');
const crypto = require('crypto');
const { announcePort, stopOnSignals } = require('./common');

const [portFile] = process.argv.slice(2);
const POOL_ID = /^[a-z]{2}(-[a-z]+)+-\d:[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/;
const MODES = ['normal', 'expired', 'refused', 'foreign'];
let mode = 'normal';
let stats = { getId: 0, getCredentials: 0 };
const identities = new Map(); // identity id -> pool id

function reply(res, status, body) {
  const text = JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': 'application/x-amz-json-1.1', 'Content-Length': Buffer.byteLength(text) });
  res.end(text);
}

function fault(res, type, message) {
  reply(res, 400, { __type: type, message });
}

function getId(req, res, body) {
  if (mode === 'refused') return fault(res, 'NotAuthorizedException', 'Unauthenticated access is not supported for this identity pool.');
  if (typeof body.IdentityPoolId !== 'string' || !POOL_ID.test(body.IdentityPoolId)) {
    return fault(res, 'ValidationException', '1 validation error detected: Value at \'identityPoolId\' failed to satisfy constraint');
  }
  const id = body.IdentityPoolId.split(':')[0] + ':' + crypto.randomUUID();
  identities.set(id, body.IdentityPoolId);
  stats.getId++;
  reply(res, 200, { IdentityId: id });
}

function getCredentials(req, res, body) {
  if (mode === 'refused') return fault(res, 'NotAuthorizedException', 'Access to Identity is forbidden.');
  if (typeof body.IdentityId !== 'string' || !identities.has(body.IdentityId)) {
    return fault(res, 'ResourceNotFoundException', 'Identity not found.');
  }
  stats.getCredentials++;
  const now = Date.now() / 1000;
  const foreign = mode === 'foreign';
  reply(res, 200, {
    IdentityId: body.IdentityId,
    Credentials: {
      AccessKeyId: foreign ? 'AKIDUNKNOWNTOTHESTORE' : 'S3RVER',
      SecretKey: foreign ? 'not-the-store-secret' : 'S3RVER',
      SessionToken: crypto.randomBytes(48).toString('base64'),
      Expiration: mode === 'expired' ? now - 60 : now + 3600,
    },
  });
}

function control(req, res, path, text) {
  if (req.method === 'GET' && path === '/control/stats') return reply(res, 200, { mode, ...stats });
  if (req.method === 'POST' && path === '/control/reset') {
    mode = 'normal';
    stats = { getId: 0, getCredentials: 0 };
    identities.clear();
    return reply(res, 200, { mode });
  }
  if (req.method === 'POST' && path === '/control/mode') {
    let body = {};
    try {
      body = JSON.parse(text);
    } catch (e) {}
    if (!MODES.includes(body.mode)) return fault(res, 'ValidationException', 'mode is one of ' + MODES.join(', '));
    mode = body.mode;
    return reply(res, 200, { mode });
  }
  reply(res, 404, { __type: 'UnknownOperationException' });
}

const server = http.createServer((req, res) => {
  const chunks = [];
  let size = 0;
  req.on('data', (c) => {
    size += c.length;
    if (size > 65536) req.destroy();
    else chunks.push(c);
  });
  req.on('end', () => {
    const text = Buffer.concat(chunks).toString('utf8');
    const path = req.url.split('?')[0];
    if (path.startsWith('/control/')) return control(req, res, path, text);
    const target = req.headers['x-amz-target'] || '';
    if (req.method !== 'POST' || path !== '/' || !String(req.headers['content-type']).startsWith('application/x-amz-json-1.1')) {
      return fault(res, 'UnknownOperationException', 'expected a POST of application/x-amz-json-1.1 to /');
    }
    let body;
    try {
      body = JSON.parse(text);
    } catch (e) {
      return fault(res, 'SerializationException', 'the body is not JSON');
    }
    if (target === 'AWSCognitoIdentityService.GetId') return getId(req, res, body);
    if (target === 'AWSCognitoIdentityService.GetCredentialsForIdentity') return getCredentials(req, res, body);
    fault(res, 'UnknownOperationException', 'unknown operation ' + target);
  });
});
server.listen(0, '127.0.0.1', () => {
  const { port } = server.address();
  announcePort(portFile, port);
  console.log(`identity service on 127.0.0.1:${port}`);
});
server.on('request', (req) => console.log(new Date().toISOString(), req.method, req.url, req.headers['x-amz-target'] || ''));
stopOnSignals((done) => server.close(done));
