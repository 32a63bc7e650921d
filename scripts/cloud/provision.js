'use strict';
// Waits until the three test servers answer, then makes the replay bucket and
// table when they are missing (hash key mainKey, range key id, both strings).
// Usage: node provision.js IDENTITY_URL TABLE_URL BUCKET_URL BUCKET TABLE
// Prints nothing on success; reasons go to standard error.
const crypto = require('crypto');
const http = require('http');

const [identityUrl, tableUrl, bucketUrl, bucket, table] = process.argv.slice(2);
const REGION = 'us-east-1';

function request(url, { method = 'GET', headers = {}, body = '' } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request(url, { method, headers: { ...headers, 'Content-Length': Buffer.byteLength(body) } }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, text: Buffer.concat(chunks).toString('utf8') }));
    });
    req.on('error', reject);
    req.setTimeout(5000, () => req.destroy(new Error('timed out')));
    req.end(body);
  });
}

// A Signature V4 header as the table service expects its form (it does not check the value).
function signedJson(url, target, payload, credentials) {
  const u = new URL(url);
  const body = JSON.stringify(payload);
  const amzDate = new Date().toISOString().replace(/[-:]/g, '').replace(/\.\d+/, '');
  const hash = (s) => crypto.createHash('sha256').update(s).digest('hex');
  const hmac = (k, s) => crypto.createHmac('sha256', k).update(s).digest();
  const headers = { 'content-type': 'application/x-amz-json-1.0', host: u.host, 'x-amz-date': amzDate, 'x-amz-target': target };
  const names = Object.keys(headers).sort();
  const creq = ['POST', '/', '', ...names.map((n) => `${n}:${headers[n]}`), '', names.join(';'), hash(body)].join('\n');
  const scope = `${amzDate.slice(0, 8)}/${REGION}/dynamodb/aws4_request`;
  const sts = ['AWS4-HMAC-SHA256', amzDate, scope, hash(creq)].join('\n');
  let key = hmac('AWS4' + credentials.secret, amzDate.slice(0, 8));
  for (const part of [REGION, 'dynamodb', 'aws4_request']) key = hmac(key, part);
  const signature = crypto.createHmac('sha256', key).update(sts).digest('hex');
  headers.authorization = `AWS4-HMAC-SHA256 Credential=${credentials.id}/${scope}, SignedHeaders=${names.join(';')}, Signature=${signature}`;
  return request(url, { method: 'POST', headers, body });
}

async function waitFor(name, probe) {
  const end = Date.now() + 30000;
  let last;
  while (Date.now() < end) {
    try {
      const r = await probe();
      if (r.status > 0) return r;
    } catch (e) {
      last = e;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`${name} does not answer: ${last ? last.message : 'no answer'}`);
}

async function main() {
  // Any credentials of the right form will do for the table service; it never checks them.
  const credentials = { id: 'provisioning', secret: crypto.randomBytes(16).toString('hex') };
  await waitFor('the identity service', () => request(identityUrl + '/control/stats'));
  await waitFor('the object store', () => request(bucketUrl + '/'));
  await waitFor('the table service', () => signedJson(tableUrl, 'DynamoDB_20120810.ListTables', {}, credentials));

  const b = await request(`${bucketUrl}/${bucket}`, { method: 'PUT' });
  if (b.status !== 200 && !/BucketAlreadyOwnedByYou|BucketAlreadyExists/.test(b.text)) {
    throw new Error(`cannot make the bucket ${bucket}: HTTP ${b.status} ${b.text}`);
  }
  const t = await signedJson(tableUrl, 'DynamoDB_20120810.CreateTable', {
    TableName: table,
    AttributeDefinitions: [
      { AttributeName: 'mainKey', AttributeType: 'S' },
      { AttributeName: 'id', AttributeType: 'S' },
    ],
    KeySchema: [
      { AttributeName: 'mainKey', KeyType: 'HASH' },
      { AttributeName: 'id', KeyType: 'RANGE' },
    ],
    ProvisionedThroughput: { ReadCapacityUnits: 5, WriteCapacityUnits: 5 },
  }, credentials);
  if (t.status !== 200 && !/ResourceInUseException/.test(t.text)) {
    throw new Error(`cannot make the table ${table}: HTTP ${t.status} ${t.text}`);
  }
  // CreateTable answers CREATING; wait until the table is ACTIVE.
  await waitFor('the table', async () => {
    const d = await signedJson(tableUrl, 'DynamoDB_20120810.DescribeTable', { TableName: table }, credentials);
    return { status: d.status === 200 && JSON.parse(d.text).Table.TableStatus === 'ACTIVE' ? 200 : 0 };
  });
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
