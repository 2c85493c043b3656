// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The joiner that makes the page's modules one script: what it makes runs as
// the modules would, and what it cannot join it refuses by name.
//   node --test web/tests/join_test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import vm from 'node:vm';
import { joinModules } from '../join_modules.mjs';

function folder(files) {
  const dir = mkdtempSync(join(tmpdir(), 'join-'));
  for (const [name, text] of Object.entries(files)) writeFileSync(join(dir, name), text);
  return dir;
}

// Runs the joined script as the page would, as a classic script, and gives
// back what it logged.
function run(script) {
  const said = [];
  vm.runInNewContext(script, { say: (text) => said.push(text) });
  return said;
}

test('a module shared by two runs once, before both, and aliases and async exports arrive', () => {
  const dir = folder({
    'main.js':
      "import { twice as double } from './a.js';\nimport { count, later } from './shared.js';\n" +
      'say(`main ${double(count())}`);\nlater().then(() => {});\n',
    'a.js':
      "import { count } from './shared.js';\n" +
      'export function twice(n) {\n  return 2 * n + count();\n}\nsay(`a`);\n',
    'shared.js':
      "let runs = 0;\nsay('shared');\nexport const count = () => ++runs;\n" +
      'export async function later() {}\n',
  });
  // shared first, once; a next; main last: 2 * (count 2) + (count 1)... in
  // call order: twice's argument is count() = 1, then twice's own count() = 2.
  assert.deepEqual(run(joinModules(join(dir, 'main.js'))), ['shared', 'a', 'main 4']);
});

test('names stay inside their module', () => {
  const dir = folder({
    'main.js': "import { f } from './a.js';\nconst hidden = 'main';\nsay(f() + hidden);\n",
    'a.js': "const hidden = 'a';\nexport function f() {\n  return hidden;\n}\n",
  });
  assert.deepEqual(run(joinModules(join(dir, 'main.js'))), ['amain']);
});

test('what the joiner cannot join is refused with the file and the reason', () => {
  const cases = [
    {
      files: {
        'main.js': "import { a } from './a.js';\n",
        'a.js': "import { b } from './main.js';\nexport const a = 1;\nexport const b = 2;\n",
      },
      error: /circle: main\.js → a\.js → main\.js/,
    },
    {
      files: { 'main.js': "import { nothere } from './a.js';\n", 'a.js': 'export const a = 1;\n' },
      error: /a\.js exports no "nothere"/,
    },
    {
      files: { 'main.js': 'export default 1;\n' },
      error: /does not understand "export default 1;"/,
    },
    {
      files: { 'main.js': "import * as all from './a.js';\n", 'a.js': '' },
      error: /does not understand "import \* as all/,
    },
    { files: { 'main.js': "import { a } from 'a-package';\n" }, error: /does not understand/ },
  ];
  for (const { files, error } of cases) {
    assert.throws(() => joinModules(join(folder(files), 'main.js')), error);
  }
});
