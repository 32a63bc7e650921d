'use strict';
// The table service for the tests: dynalite (pinned in ../package.json) in
// memory, on a free loopback port. Tables are made and dropped at once.
// Usage: node table.js PORT_FILE
const dynalite = require('dynalite');
const { announcePort, stopOnSignals } = require('./common');

const [portFile] = process.argv.slice(2);
const server = dynalite({ createTableMs: 0, deleteTableMs: 0, updateTableMs: 0 });
server.listen(0, '127.0.0.1', (err) => {
  if (err) {
    console.error(err);
    process.exit(1);
  }
  const { port } = server.address();
  announcePort(portFile, port);
  console.log(`table service on 127.0.0.1:${port}`);
});
stopOnSignals((done) => server.close(done));
