// The page around the game: the command line from the address's query, the saved data kept in
// the browser's storage, the loading cover, the sound hint, fullscreen, and `skyraid`, a small
// helper for the console (and for the page's tests): skyraid.analytics(), skyraid.log(),
// skyraid.coins(), skyraid.frames, skyraid.exitCode.
'use strict';

(function () {
  const DATA = '/data';
  const query = new URLSearchParams(location.search);
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');

  const skyraid = {
    frames: 0,            // game frames drawn
    frameMs: [],          // each frame's work in milliseconds (the last 4000)
    firstFrameMs: null,   // page load to the first picture on the canvas
    readyMs: null,        // page load to the first frame of the game itself
    exitCode: null,       // set when the game has ended
    storage: 'pending',   // 'browser' (kept across visits), 'memory' (lost with the tab)
    notices: [],          // every notice the page has shown
    copied: null,         // the last text the game put on the clipboard
    syncs: 0,             // finished writes of the data folder to the browser's storage
    syncing: false,
    dirty: false,
    analytics() { return readLines(DATA + '/analytics.jsonl').map((l) => JSON.parse(l)); },
    log() { return readLines(DATA + '/skyraid.log').join('\n'); },
    coins() { return Module._skyraid_page_coins ? Module._skyraid_page_coins() : null; },
    // Resolves once everything written so far is in the browser's storage.
    flushed() { return new Promise((resolve) => { sync(); waitSynced(resolve); }); },
  };
  window.skyraid = skyraid;

  function readLines(path) {
    try { return FS.readFile(path, { encoding: 'utf8' }).split('\n').filter((l) => l.length > 0); }
    catch (e) { return []; }
  }
  function waitSynced(resolve) {
    if (!skyraid.dirty && !skyraid.syncing) resolve();
    else setTimeout(() => waitSynced(resolve), 20);
  }

  // --- The command line -------------------------------------------------------------------------
  // ?seed=2&country=KR&quick-match=0&seconds=30 become --seed 2 ...; ?script= carries the script's
  // own lines (newlines or ';' between commands); ?uncapped=1 draws as fast as the page can (for
// measuring).
  const VALUE_OPTIONS = ['seed', 'country', 'seconds', 'quick-match', 'ads'];
  function gameArguments() {
    const w = Math.max(320, Math.round(window.innerWidth)), h = Math.max(240, Math.round(window.innerHeight));
    const args = ['--data-dir', DATA, '--window', w + 'x' + h];
    for (const name of VALUE_OPTIONS) if (query.has(name)) args.push('--' + name, query.get(name));
    if (query.has('script')) args.push('--script', '/tmp/page.script');
    return args;
  }
  function writeScript() {
    if (!query.has('script')) return;
    FS.writeFile('/tmp/page.script', query.get('script').split(';').map((l) => l.trim()).join('\n') + '\n');
  }

  // --- Saved data -------------------------------------------------------------------------------
  // The data folder lives in memory and is copied to IndexedDB after every change (a save, a log
  // line), and once more when the page is hidden or left, so a closed tab loses nothing saved.
  // A notice stays up for `seconds` (0: until the page is left); it lies over the game's bottom row.
  let noticeTimer = null;
  function showNotice(text, seconds = 0) {
    const n = $('notice');
    skyraid.notices.push(text);
    n.textContent = text;
    n.hidden = false;
    clearTimeout(noticeTimer);
    if (seconds > 0) noticeTimer = setTimeout(() => { n.hidden = true; }, seconds * 1000);
  }
  function storageUnavailable(why) {
    skyraid.storage = 'memory';
    console.warn('skyraid: browser storage unavailable (' + why + '); progress lasts until the tab closes');
    showNotice('Saving is not available in this browser window (private mode?): ' +
               'your progress lasts only until the tab is closed.', 15);
  }
  function sync() {
    if (skyraid.storage !== 'browser' || !skyraid.dirty) return;
    if (skyraid.syncing) return;  // the running sync's end starts the next one
    skyraid.dirty = false;
    skyraid.syncing = true;
    FS.syncfs(false, (err) => {
      skyraid.syncing = false;
      if (err) { storageUnavailable(String(err)); return; }
      skyraid.syncs++;
      if (skyraid.dirty) sync();
    });
  }
  let syncQueued = false;
  function changed() {
    skyraid.dirty = true;
    if (syncQueued) return;
    syncQueued = true;
    setTimeout(() => { syncQueued = false; sync(); }, 0);
  }
  // Every way the game changes a file: writes (SQLite's too), renames (atomic replaces), removals.
  function watchDataFolder() {
    const inData = (path) => typeof path === 'string' && path.startsWith(DATA + '/');
    const wrap = (name, pathOf) => {
      const original = FS[name];
      FS[name] = function () {
        const result = original.apply(this, arguments);
        if (inData(pathOf(arguments))) changed();
        return result;
      };
    };
    wrap('write', (a) => a[0] && a[0].path);
    wrap('rename', (a) => a[0]);
    wrap('unlink', (a) => a[0]);
    wrap('truncate', (a) => a[0]);
    wrap('ftruncate', () => DATA + '/');
  }
  function prepare() {
    // The device's language, as a desktop's locale says it: the game shows Korean in Korea.
    ENV.LANG = (navigator.language || 'en-US').replace('-', '_') + '.UTF-8';
    if (query.get('uncapped') === '1') ENV.SKYRAID_UNCAPPED = '1';
    ENV.SKYRAID_CONTENT_DIR = '/content';
    FS.mkdir(DATA);
    writeScript();
    if (!window.indexedDB) { storageUnavailable('no IndexedDB'); return; }
    try { FS.mount(IDBFS, {}, DATA); } catch (e) { storageUnavailable(String(e)); return; }
    addRunDependency('skyraid-storage');
    FS.syncfs(true, (err) => {
      if (err) storageUnavailable(String(err));
      else skyraid.storage = 'browser';
      watchDataFolder();
      removeRunDependency('skyraid-storage');
    });
  }
  const flushNow = () => { if (skyraid.dirty || skyraid.syncing) { skyraid.dirty = true; sync(); } };
  window.addEventListener('pagehide', flushNow);
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') flushNow(); });

  // --- Sound, fullscreen, the cover --------------------------------------------------------------
  // Browsers start sound only after the player's first click, tap or key.
  const hint = $('sound-hint');
  const soundOn = () => {
    hint.hidden = true;
    for (const kind of ['pointerdown', 'keydown', 'touchend']) window.removeEventListener(kind, soundOn, true);
  };
  for (const kind of ['pointerdown', 'keydown', 'touchend']) window.addEventListener(kind, soundOn, true);

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen().catch(() => {});
  }
  $('fullscreen').addEventListener('click', (e) => { e.stopPropagation(); toggleFullscreen(); canvas.focus(); });
  $('fullscreen').addEventListener('pointerdown', (e) => e.stopPropagation());
  // F11 is the page's: the browser's own fullscreen would hide nothing of its frame the game needs.
  window.addEventListener('keydown', (e) => {
    if (e.key !== 'F11') return;
    e.preventDefault();
    e.stopImmediatePropagation();
    if (!e.repeat) toggleFullscreen();
  }, true);

  function progress(fraction, what) {
    if (skyraid.firstFrameMs === null) skyraid.firstFrameMs = performance.now();
    $('cover-fill').style.width = Math.round(fraction * 100) + '%';
    if (what) $('cover-status').textContent = what;
    if (fraction >= 1) {
      $('cover').classList.add('gone');
      hint.hidden = hint.dataset.done === '1';
    }
  }
  function frame(ms) {
    if (skyraid.readyMs === null) skyraid.readyMs = performance.now();
    skyraid.frames++;
    if (skyraid.frameMs.length >= 4000) skyraid.frameMs.shift();
    skyraid.frameMs.push(ms);
  }
  // Shared text: the clipboard API where the browser allows it, else the older copy command.
  function copy(text) {
    skyraid.copied = text;
    const fallback = () => {
      const area = document.createElement('textarea');
      area.value = text;
      area.style.position = 'fixed';
      area.style.opacity = '0';
      document.body.appendChild(area);
      area.select();
      try { document.execCommand('copy'); } catch (e) { console.warn('skyraid: the text could not be copied'); }
      area.remove();
      canvas.focus();
    };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(fallback);
    else fallback();
  }
  // A link in a new tab, with no way back to this page. window.open gives null with noopener
  // whether it opened or not; only an exception says it could not.
  function open(url) {
    try { window.open(url, '_blank', 'noopener'); return true; } catch (e) { return false; }
  }
  function ended(code) {
    skyraid.exitCode = code;
    flushNow();
    console.log('skyraid: the game ended with exit code ' + code);
    if (code !== 0) showNotice('The game stopped (code ' + code + '); reload the page to play again.');
  }
  // The hint shows with the game, unless the player has clicked already.
  window.addEventListener('pointerdown', () => { hint.dataset.done = '1'; }, { capture: true, once: true });
  window.addEventListener('keydown', () => { hint.dataset.done = '1'; }, { capture: true, once: true });

  window.Module = {
    canvas,
    arguments: gameArguments(),
    preRun: [prepare],
    print: (text) => console.log(text),
    // The game's log (stderr): one line per message, about the game, not a page error.
    printErr: (text) => console.warn(text),
    page: { progress, frame, ended, copy, open },
    onAbort: (what) => showNotice('The game could not run: ' + what),
  };
})();
