#pragma once
// The career's background work, for runs that must repeat themselves.

/**
 * Blocks until the background work a frame would poll has finished: a started end-of-round worker
 * (league or cup) and the background saver's write. A fixed-step run and the auto-play run call it
 * before each frame, so the frame that takes the result over does not depend on the machine's speed.
 * Main thread; returns at once when nothing runs.
 */
void waitForBackgroundWork();
