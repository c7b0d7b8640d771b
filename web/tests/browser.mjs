// The browser build in headless chromium, against the desktop simulator:
//   node web/tests/browser.mjs PAGE_DIR NATIVE_SIM OUT_DIR
// The screens tour is played on the page tick for tick with the simulator's seed; its
// title, pause menu and chapter 1 pictures must look like the simulator's, sound must start
// with the first key, the page must start without its music and play chapter 1's once it
// has fetched it, and the replay it saves must verify on Linux. Then a Linux replay is
// stored in the page, which must still hold it (and the settings) after a reload, and is
// watched there with the boss's music refused by the server: its boss spell must look like
// Linux's, the lost piece said once. Last, the page's frame rate is measured at chapter 1's
// densest part. Writes the pictures and figures.json to OUT_DIR.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {comparePictures} from './compare.mjs';
import {launch, open, serve, shot, step} from './page.mjs';
import {play, readScript} from './script.mjs';

const [pageDir, nativeSim, outDir] = process.argv.slice(2).map(p => path.resolve(p));
const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const tourScript = path.join(repo, 'tools/sim/screens_tour.input');
const watchScript = path.join(repo, 'web/tests/watch_replay.input');
const bossReplay = path.join(repo, 'tests/golden/ch1_boss.zolb');
const kSeed = 1;  // the simulator's: its virtual clock starts at 1
const kReplay = '/save/Replay/ZOLB02_Rep_00.zolb';
const kSettings = '/save/Save/System.zolb';
// Frames of the tour and of the watched replay (frames from the program's start).
const kTour = {title: 832, pause: 1624, chapter1: 2950, replaySaved: 4940};
const kWatch = {bossSpell: 11000, denseFrom: 11500};
const kDenseSeconds = 10;
// Alike: a small mean difference per channel, few pixels clearly apart (the frame rate
// figure in a corner differs, and two software rasterisers round a little differently).
const kMeanDiff = 4, kClearShare = 0.02;
// Music is served beside the page; chapter 1's plays at the tour's chapter 1 frame, the boss's
// in the watched replay. Long enough after the last tick for its effects to have ended.
const kChapter1Music = '/data/BGM/Chapter1.ogg', kBossMusic = '/data/BGM/boss1.ogg';
const kQuietAfterTicksMs = 3000;
const kHeard = 0.001;

fs.mkdirSync(outDir, {recursive: true});
const failures = [];
const figures = {};
function check(name, ok, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (!ok) failures.push(name);
}

function simulate(workdir, frames, input, shots, extra = []) {
  const args = ['--frames', String(frames), '--workdir', workdir, ...extra];
  if (input) args.push('--input', input);
  for (const [frame, file] of shots) args.push('--screenshot', `${frame}:${file}`);
  return execFileSync(nativeSim, args, {env: {...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy'}});
}

function verifiesOnLinux(replayFile) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-verify-'));
  try {
    execFileSync(nativeSim, ['--verify', replayFile, '--workdir', work], {stdio: 'pipe'});
    return true;
  } catch (e) {
    console.log(String(e.stdout || '').split('\n').slice(-4).join('\n'));
    return false;
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
}

async function alike(browser, name, webFile, linuxFile) {
  const d = await comparePictures(browser, webFile, linuxFile);
  figures[`${name}Difference`] = d;
  const ok = d.meanDiff !== undefined && d.meanDiff < kMeanDiff && d.clearShare < kClearShare;
  check(`${name} looks as on Linux`, ok, d.sizes || `mean ${d.meanDiff.toFixed(2)}, ${(100 * d.clearShare).toFixed(2)} % clearly apart`);
}

// The game's audio context starts suspended, as a browser that lets no page play before the
// player acts keeps it (headless chromium would let it play), and everything the game sends
// to the speakers also goes through an analyser the test reads.
function probeAudio() {
  const Real = window.AudioContext;
  window.AudioContext = function (...args) {
    const ctx = new Real(...args);
    ctx.suspend();
    window.qvAudioContext = ctx;
    return ctx;
  };
  window.AudioContext.prototype = Real.prototype;
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode && !window.qvAnalyser) {
      window.qvAnalyser = target.context.createAnalyser();
      connect.call(this, window.qvAnalyser);
    }
    return connect.call(this, target, ...rest);
  };
}

async function loudness(page) {
  return page.evaluate(async () => {
    if (!window.qvAnalyser) return 0;
    let peak = 0;
    const buf = new Float32Array(window.qvAnalyser.fftSize);
    for (let i = 0; i < 20; ++i) {
      await new Promise(r => setTimeout(r, 50));
      window.qvAnalyser.getFloatTimeDomainData(buf);
      for (const v of buf) peak = Math.max(peak, Math.abs(v));
    }
    return peak;
  });
}

const readFs = (page, file) => page.evaluate(f => FS.analyzePath(f).exists ? Array.from(FS.readFile(f)) : null, file);

async function writeFsAndPersist(page, file, bytes) {
  await page.evaluate(async (f, b) => {
    const before = Module.savesWritten || 0;
    FS.writeFile(f, new Uint8Array(b));
    Module.qvPersist();
    while ((Module.savesWritten || 0) === before) await new Promise(r => setTimeout(r, 20));
  }, file, Array.from(bytes));
}

const server = await serve(pageDir);
const browser = await launch();
const log = [];
const url = `${server.url}?seed=${kSeed}&held=1`;
try {
  // ---- the screens tour, first start ----
  const linuxTour = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-tour-'));
  const tourShots = Object.entries(kTour).filter(([n]) => n !== 'replaySaved');
  simulate(linuxTour, kTour.chapter1 + 1, tourScript, tourShots.map(([n, f]) => [f, path.join(outDir, `linux_${n}.png`)]));

  const opened = await open(browser, url, log, probeAudio);
  const page = opened.page;
  figures.loadMs = opened.loadMs;
  figures.downloadBytes = server.stats.bytes;
  const musicAtStart = server.stats.asked.filter(n => n.endsWith('.ogg'));
  check('the page starts without its music', musicAtStart.length === 0, musicAtStart.join(', '));
  const stateBefore = await page.evaluate(() => window.qvAudioContext ? window.qvAudioContext.state : 'none');
  const script = readScript(tourScript);
  let heard = 0, stateAfter = '', chapter1Heard = 0;
  await play(page, script, kTour.replaySaved, Object.values(kTour).filter(f => f !== kTour.replaySaved), async frame => {
    const name = tourShots.find(([, f]) => f === frame)[0];
    await shot(page, path.join(outDir, `web_${name}.png`));
    if (name === 'title') {
      stateAfter = await page.evaluate(() => window.qvAudioContext ? window.qvAudioContext.state : 'none');
      heard = await loudness(page);
    }
    if (name === 'chapter1') {
      await new Promise(r => setTimeout(r, kQuietAfterTicksMs));
      chapter1Heard = await loudness(page);
    }
  });
  for (const [name] of tourShots)
    await alike(browser, name, path.join(outDir, `web_${name}.png`), path.join(outDir, `linux_${name}.png`));
  figures.audio = {beforeFirstKey: stateBefore, atTitle: stateAfter, peak: heard};
  check('sound starts with the first key and plays', stateBefore !== 'running' && stateAfter === 'running' && heard > 0.001,
        `context ${stateBefore} before the first key, ${stateAfter} at the title, peak ${heard.toFixed(3)}`);
  const chapter1Fetches = server.stats.asked.filter(n => n === kChapter1Music).length;
  figures.audio.chapter1MusicPeak = chapter1Heard;
  check('chapter 1\'s music is fetched once and plays', chapter1Fetches === 1 && chapter1Heard > kHeard,
        `fetched ${chapter1Fetches} times, peak ${chapter1Heard.toFixed(3)} ${kQuietAfterTicksMs} ms after the last tick`);

  // Each save the game made was written back to the browser's storage by itself.
  const writeBacks = await page.evaluate(() => Module.savesWritten || 0);
  check('the game writes its saves back to the browser storage', writeBacks > 0, `${writeBacks} write-backs`);
  const saved = await readFs(page, kReplay);
  check('the tour saved a replay in the page', saved !== null);
  if (saved) {
    const file = path.join(outDir, 'browser_replay.zolb');
    fs.writeFileSync(file, Buffer.from(saved));
    check('the replay saved in the browser verifies on Linux', verifiesOnLinux(file));
  }

  // ---- saves across a reload; a Linux replay stored in the page ----
  const settings = await readFs(page, kSettings);
  const linuxReplay = fs.readFileSync(bossReplay);
  await writeFsAndPersist(page, kReplay, linuxReplay);
  await page.close();
  server.refused.add(kBossMusic);
  const askedBeforeReload = server.stats.asked.length;
  const again = await open(browser, url, log, probeAudio);
  const settingsAfter = await readFs(again.page, kSettings);
  const replayAfter = await readFs(again.page, kReplay);
  check('settings and replays survive a reload', settings !== null &&
        JSON.stringify(settingsAfter) === JSON.stringify(settings) &&
        replayAfter !== null && Buffer.from(replayAfter).equals(linuxReplay));

  // ---- the Linux replay watched in the page ----
  const linuxWatch = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-watch-'));
  fs.mkdirSync(path.join(linuxWatch, 'Save'));
  fs.mkdirSync(path.join(linuxWatch, 'Replay'));
  fs.writeFileSync(path.join(linuxWatch, 'Save/System.zolb'), Buffer.from(settings));
  fs.copyFileSync(bossReplay, path.join(linuxWatch, 'Replay/ZOLB02_Rep_00.zolb'));
  simulate(linuxWatch, kWatch.bossSpell + 1, watchScript, [[kWatch.bossSpell, path.join(outDir, 'linux_bossSpell.png')]]);
  await play(again.page, readScript(watchScript), kWatch.bossSpell + 1, [kWatch.bossSpell],
             async () => shot(again.page, path.join(outDir, 'web_bossSpell.png')));
  await alike(browser, 'bossSpell', path.join(outDir, 'web_bossSpell.png'), path.join(outDir, 'linux_bossSpell.png'));
  const lost = log.filter(l => l.includes('sound: data\\BGM\\boss1.ogg cannot be fetched'));
  check('a piece the server refuses is said once and the game goes on', lost.length === 1 &&
        server.stats.asked.slice(askedBeforeReload).filter(n => n === kBossMusic).length === 1, lost[0] || 'not said');

  // ---- the frame rate at chapter 1's densest part, the page keeping time itself ----
  await step(again.page, kWatch.denseFrom - kWatch.bossSpell - 1);
  const rate = await again.page.evaluate(async seconds => {
    const ticks0 = Module._qv_ticks();
    let frames = 0, worst = 0, last = performance.now();
    Module._qv_release();
    const start = performance.now();
    await new Promise(done => {
      function frame(t) {
        frames += 1;
        worst = Math.max(worst, t - last);
        last = t;
        if (t - start < seconds * 1000) requestAnimationFrame(frame); else done();
      }
      requestAnimationFrame(frame);
    });
    Module._qv_hold(0);
    const elapsed = (performance.now() - start) / 1000;
    return {ticksPerSecond: (Module._qv_ticks() - ticks0) / elapsed, displayFramesPerSecond: frames / elapsed,
            longestDisplayFrameMs: worst};
  }, kDenseSeconds);
  figures.denseChapter1 = {fromFrame: kWatch.denseFrom, ...rate};
  console.log(`frame rate at chapter 1's densest part: ${rate.ticksPerSecond.toFixed(1)} ticks/s, ` +
              `${rate.displayFramesPerSecond.toFixed(1)} display frames/s, longest ${rate.longestDisplayFrameMs.toFixed(1)} ms`);
  console.log(`download ${(figures.downloadBytes / 1048576).toFixed(1)} MiB, loaded in ${figures.loadMs} ms`);
  const errors = log.filter(l => /error|abort/i.test(l));
  check('the page logged no errors', errors.length === 0, errors.slice(0, 3).join(' | '));
  const soundLines = log.filter(l => l.includes('sound:') && !lost.includes(l));
  check('the page said nothing else of its sound', soundLines.length === 0, soundLines.slice(0, 3).join(' | '));
} finally {
  fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  fs.writeFileSync(path.join(outDir, 'page.log'), log.join('\n') + '\n');
  await browser.close();
  server.close();
}
if (failures.length) {
  console.log(`${failures.length} browser check(s) failed: ${failures.join(', ')}`);
  process.exit(1);
}
console.log('every browser check passed');
