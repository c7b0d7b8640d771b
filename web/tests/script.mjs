// The simulator's input scripts (tools/sim/*.input) played on the page, tick for tick: a
// line "FRAME button..." holds those buttons from that frame on, "FRAME -" releases them.
import fs from 'node:fs';
import {step} from './page.mjs';

// The default key of each button the scripts name (input/key_config.cpp's defaults).
const kKeys = {down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight', up: 'ArrowUp', shot: 'z',
               backshot: 'a', kaihou: 'x', switch: 'c', slow: 'Shift', pause: 'Escape',
               confirm: 'z', cancel: 'x', spare: 'q'};

export function readScript(file) {
  const lines = [];
  for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const [frame, ...tokens] = line.split(/\s+/);
    // A token with no key here (a raw key code, a pad button) fails only if it is played.
    const keys = new Set(tokens.filter(t => t !== '-').map(t => kKeys[t] || `unknown ${t}`));
    lines.push({frame: Number(frame), keys});
  }
  return lines;
}

async function ticks(page) { return page.evaluate(() => Module._qv_ticks()); }

// Runs the held page to `until` ticks, pressing the script's keys on their frames and calling
// `atFrame(frame)` once frame `frame` has been drawn, for each of `frames`.
export async function play(page, script, until, frames = [], atFrame = async () => {}) {
  const stops = [...script.map(l => ({at: l.frame, line: l})), ...frames.map(f => ({at: f + 1, shot: f}))]
    .filter(s => s.at <= until).sort((a, b) => a.at - b.at || (a.line ? -1 : 1));
  let held = new Set();
  for (const stop of stops) {
    const now = await ticks(page);
    if (stop.at > now) await step(page, stop.at - now);
    if (stop.line) {
      for (const k of stop.line.keys) if (k.startsWith('unknown')) throw new Error(`no key for ${k} at ${stop.at}`);
      for (const k of held) if (!stop.line.keys.has(k)) await page.keyboard.up(k);
      for (const k of stop.line.keys) if (!held.has(k)) await page.keyboard.down(k);
      held = stop.line.keys;
    } else {
      await atFrame(stop.shot);
    }
  }
  const now = await ticks(page);
  if (until > now) await step(page, until - now);
}
