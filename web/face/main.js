// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser face of the program: builds the designed window from the
// application model's design table, tells the model what the user did and
// mirrors its state. All behaviour is in the model (WebAssembly).
//
// The modules share one `page`: the core's calls and the model's handle, the
// design, the elements of the controls, the last state, and each other
// (`page.mirror`, `page.fit`, `page.log`, `page.notices`).
import { showFailure, browserIsEnglish } from './failure.js';
import { coreCalls } from './core.js';
import { addFonts, englishTexts, parsed } from './bundled.js';
import { buildWindow } from './elements.js';
import { createMirror } from './mirror.js';
import { createNotices } from './notices.js';
import { createLog } from './log.js';
import { createSetup } from './setup.js';
import { createElectron } from './electron.js';
import { createFit } from './fit.js';
import { offerLicences } from './licences.js';
import { offerTeacherNotes } from './teacher_notes.js';

// The core, started in the page's language.
async function openCore() {
  // The WebAssembly compiles off the main thread while the browser reads the
  // rest of the page.
  const api = coreCalls(await FadenstrahlrohrCore());
  // The page's language: "lang=en" or "lang=de" in the link, otherwise the
  // browser's. The core reads them as it reads every setting of a link.
  const choices = JSON.parse(api.linkChoices(location.search));
  const english = choices.lang ? choices.lang === 'en' : browserIsEnglish();
  // The English texts and the pictures come after this script: a page that
  // starts with them waits for them; a German window starts without.
  if (english || choices.page) await parsed;
  // Numbers follow the page's language, whatever the browser's own: a German
  // page writes and reads decimal commas, as its messages ask for them.
  const bridge = api.create(english ? '.' : ',', english ? 1 : 0);
  if (english) {
    for (const [context, source, translation] of englishTexts()) {
      api.addText(bridge, context, source, translation);
    }
  }
  return { api, bridge, choices, english };
}

// The shared page with the designed window built in it.
function buildPage({ api, bridge, english }) {
  const pageTexts = JSON.parse(api.pageTexts(bridge));
  document.documentElement.lang = pageTexts.lang;
  const design = JSON.parse(api.design(bridge));
  document.title = design.controls[0].caption.trim();
  // The window's colour around the window and under its covers, as designed.
  const face = design.controls[0].face;
  const [red, green, blue] = [1, 3, 5].map((i) => parseInt(face.slice(i, i + 2), 16));
  document.documentElement.style.setProperty('--window', face);
  document.documentElement.style.setProperty(
    '--window-cover',
    `rgba(${red}, ${green}, ${blue}, 0.92)`,
  );
  document.getElementById('ended-text').textContent = pageTexts.ended;
  document.getElementById('restart').textContent = pageTexts.restart;

  const page = {
    api,
    bridge,
    english,
    pageTexts,
    design,
    controls: design.controls,
    roles: design.roles, // the controls the page itself names (the picture, ...)
    elements: {}, // name -> the element that shows the control
    inputs: {}, // name -> the element the user works with
    pictures: [], // the pictures of the design, put in when first shown
    root: document.getElementById(design.roles.root), // the window, by its design name
    state: null, // the model's state last mirrored
  };
  page.mirror = createMirror(page);
  page.notices = createNotices(page);
  page.setup = createSetup(page);
  page.log = createLog(page);
  page.electron = createElectron(page);
  page.fit = createFit(page);
  buildWindow(page);
  return page;
}

// The model started with the link's settings and the contrast, its first
// state shown; "ENDE"'s restart and the page's own keys.
function run(page, choices) {
  const { api, bridge } = page;
  // The high-contrast view: "contrast=high" or "contrast=normal" in the
  // link, otherwise the browser's (and so the system's) wish for more contrast.
  const moreContrast = matchMedia('(prefers-contrast: more)');
  const followContrast = () =>
    api.setHighContrast(
      bridge,
      (choices.contrast ? choices.contrast === 'high' : moreContrast.matches) ? 1 : 0,
    );
  api.start(bridge);
  const linkNotices = JSON.parse(api.applyLink(bridge, location.search));
  followContrast();
  moreContrast.addEventListener('change', () => page.mirror.act(followContrast));
  page.notices.show(linkNotices);
  page.mirror.mirror();
  document.getElementById('restart').addEventListener('click', () => {
    api.restart(bridge);
    followContrast();
    page.mirror.forgetFrames();
    page.log.forgetShown();
    page.mirror.mirror();
    page.inputs[page.roles.firstFocus].focus();
  });
  offerLicences(page);
  offerTeacherNotes(page);
  // Escape closes the link's notices or an information page (the log panel
  // and the dialogs handle their own).
  document.addEventListener('keydown', (event) => {
    if (
      event.key !== 'Escape' ||
      event.target.closest?.('#log, #discard, #restore, #licences, #notes')
    )
      return;
    if (page.notices.shown) page.notices.hide();
    else page.mirror.act(() => api.escape(bridge));
  });
}

async function start() {
  const core = await openCore();
  const page = buildPage(core);
  run(page, core.choices);
  page.fit.layout();
  // When the first frame was on the canvas, in milliseconds from the start
  // of loading (for the benchmark script).
  document.body.dataset.firstFrameMs = performance.now().toFixed(1);
  page.log.offerKeptRows();
  // The keyboard starts at the first control, unless the question about
  // kept rows has it. Focusing makes the browser lay out the page at once:
  // as the browser draws its next frame, that is the layout the first
  // picture on the screen needs anyway, not one more before it. (A page
  // out of sight draws no frames: it goes on after a moment.) The page
  // starts at its top, with the picture, also where the controls lie below.
  await new Promise((resolve) => {
    requestAnimationFrame(resolve);
    setTimeout(resolve, 100);
  });
  if (document.activeElement === document.body) {
    page.inputs[page.roles.firstFocus].focus({ preventScroll: true });
  }
  // The fonts after that first picture.
  await new Promise((resolve) => setTimeout(resolve));
  await addFonts();
  document.body.dataset.ready = 'true';
}

start().catch(showFailure);
