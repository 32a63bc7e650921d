'use strict';
// The object store for the tests: s3rver (pinned in ../package.json) on a free
// loopback port with its files in the folder given (provision.js makes the bucket).
// Usage: node object-store.js PORT_FILE DATA_DIR
const S3rver = require('s3rver');
const { announcePort, stopOnSignals } = require('./common');

const [portFile, directory] = process.argv.slice(2);
const server = new S3rver({
  address: '127.0.0.1',
  port: 0,
  directory,
  resetOnClose: true,
});
server.run().then(
  (addr) => {
    announcePort(portFile, addr.port);
    console.log(`object store on 127.0.0.1:${addr.port}`);
  },
  (err) => {
    console.error(err);
    process.exit(1);
  },
);
stopOnSignals((done) => server.close(done));
