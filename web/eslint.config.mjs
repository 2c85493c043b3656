// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lint rules for the browser edition's scripts: the page's face, the bundler
// and the browser tests (scripts/test runs it):
//   cd web && npx eslint .
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['**/node_modules/**', '**/*.tmp.mjs'] },
  js.configs.recommended,
  {
    rules: {
      'no-unused-vars': ['error', { args: 'none', caughtErrors: 'none' }],
      'prefer-const': 'error',
      'no-var': 'error',
      eqeqeq: ['error', 'always'],
    },
  },
  // The face's modules, joined into one script of the page, with the core
  // and the chart library as globals of the page.
  {
    files: ['face/**/*.js'],
    languageOptions: {
      sourceType: 'module',
      globals: {
        ...globals.browser,
        FadenstrahlrohrCore: 'readonly',
        Chart: 'readonly',
      },
    },
  },
  // The site's service worker, a classic script of its own.
  {
    files: ['site/**/*.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.serviceworker } },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node } },
  },
  // Functions the tests hand to the browser run there, beside the page's own.
  {
    files: ['tests/**/*.mjs'],
    languageOptions: {
      globals: { ...globals.node, ...globals.browser },
    },
  },
];
