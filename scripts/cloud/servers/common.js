'use strict';
// Shared by the local test servers: each listens on a free loopback port and
// writes that port to the file named on its command line (through a rename,
// so a reader never sees half a number).
const fs = require('fs');

function announcePort(portFile, port) {
  fs.writeFileSync(portFile + '.tmp', String(port));
  fs.renameSync(portFile + '.tmp', portFile);
}

function stopOnSignals(close) {
  for (const sig of ['SIGTERM', 'SIGINT']) {
    process.on(sig, () => {
      close(() => process.exit(0));
      setTimeout(() => process.exit(0), 2000).unref();
    });
  }
}

module.exports = { announcePort, stopOnSignals };
