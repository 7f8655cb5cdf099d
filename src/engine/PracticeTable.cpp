// Made by: tessaroo-puzzle practice-table --from 1 --count 200000 --per 2 --jobs 7,
// then practice-table --recheck
// Each line: a technique, a position whose next hint teaches it, and the
// seeds of its redraws that do too (the puzzle's seed after it).
#include "engine/Practice.h"

namespace practice {

namespace {

// `Pick` matches the first field against `Hints::Name`, so a renamed technique must be renamed
// here too. Each technique has two rows, which with seven redraws apiece makes 2 x 8 = 16
// outcomes. Seeds need not run 1 to 7: the first simple-colouring row skips 5, 8 and 9, so its way
// 5 redraws with seed 6, not 5. The order of a technique's rows decides which one a game seed
// lands on. The redraw seeds depend on the draws in `Redraw` and on which technique the hints
// teach first, so a change to either calls for a recheck.
constexpr Entry kTable[] = {
    {"full-house", "P1FRMFBiQCgBVYolSkAABUYkRolkAQSQFGAlRFVFgKCGgTFEUpZgJpaEJIw", {1, 2, 3, 4, 5, 6, 7}},  // 4
    {"full-house", "P1BgQIVSGYoTlXkSVFEQASAlRkCRWECKhMCJRiUBGIBglBZUBECUhBJQ", {1, 2, 3, 4, 5, 6, 7}},  // 5
    {"naked-single", "P1AASYFQYAFqEFgTBVIAYF0BOgFwAAGATWXFQKAEABIAAUA", {1, 2, 3, 4, 5, 6, 7}},  // 1
    {"naked-single", "P1oBcEggFaBNQEQQCgIwGFAFAJ0iNhIojAXkJEEgToCFOQYAGIlYwkW", {1, 2, 3, 4, 5, 6, 7}},  // 3
    {"hidden-single", "P1AASYFQYAFhBYEwVSAGBdATAXAAAYBNZcVAAEABIAAUA", {1, 2, 3, 4, 5, 6, 7}},  // 1
    {"hidden-single", "P1XBYABYQUEwABhAAEQBMEhUBRYBgXAAFxZJJMEQGBQAA", {1, 2, 3, 4, 5, 6, 7}},  // 2
    {"pointing", "P10lpKPT3lvOJMYSV2ltBjaW0II1qEFspZSTwlCqlpjTGvNaMY8XQ8onRtz6i-HMmaQ8tprzG_P6fcYyZrBNZfKCuUIYKNIaZ0whrfSmLsGJeA2T8jc259iYuUxE", {1, 2, 3, 4, 5, 6, 7}},  // 1
    {"pointing", "P1X6DxFaOHIOUZcErYJQUiTnhxhsDWEs7CGUJsMz8JRm4hkHJKeofApTq8gm0CotojGETGMF9EQaJ0TomOBeRZJJOeRGaWBiBSaiKWGOc", {1, 2, 3, 4, 5, 6, 7}},  // 2
    {"claiming", "P1X-D7FbMGyMg7Z0RolbRKCmyE9h6CxhsDXGKJ2ENsTYZn4SjwTimQckp-h8ClOryCbwKi3iMYZgYzgv4jxHifE-JxjyBfSCySSeBsMI8EwxwJjwKmBsk5EyRoiPgQ", {1, 2, 3, 4, 5, 6, 7}},  // 2
    {"claiming", "P1oxJhRfTmjEvGeogyMrRsRNTQmgkczYWQy5gyjBmKo-HaG0Iwp4z5nyFOGaE0JOl4yNhLhlEfjPGeMXkwZIgloSdOjRGDIU5OCMT9I6ROxErH4DwEiw", {1, 2, 3, 4, 5, 6, 7}},  // 3
    {"naked-pair", "P10lpKPT3lvOJMYSV2ltBjSWkII1qEFspZSTwlCqlpjTGvNaMY8XQ8onRtz6i-HMmaQ8tprzG_P6fcYyZrBNZfKCuUIYKNIaZ0whqfQmLsGJeA2T8jU2p9CYuUxE", {1, 2, 3, 4, 5, 6, 7}},  // 1
    {"naked-pair", "P1X-T7lbMG6Ns7Z0RolbRKCmyE9l6K1xsjXGasxMIbam4zwvjaPRuqZN6Sn6HwaWIleSaF8Cot4j3GcGO4L_I8R4nxPicc8gX0wskknw7DCPHMMcaY8Sp4_JPROmaIj8U", {1, 2, 3, 4, 5, 6, 7}},  // 2
    {"x-wing", "P1TXohSwxhhaDLGWJk4MN5aRwjtjbCGGMNzZ6zXjGDAqi-CU8mZJR0DqGKBbDOOMUrz4lViwijjSDGK0GoMMaaw0xiJLIOQZ1k0IVJdMaY1BRoKJDEUw", {1, 2, 3, 4, 5, 6, 7}},  // 40
    {"x-wing", "P1lSn0jhHGCGpMSaB0CmtPBLJEpwTgmwFcwMagXixajhvGOGMZIYlXxTgnhPMVsYJQ8hU4LgNKHEyuBeQYKyhlBFjEmBuELYDygnxDLEOA-EeA9BgnhEy6WIVA", {1, 2, 3, 4, 5, 6, 7}},  // 48
    {"hidden-pair", "P1X-T7lbMG6Ns7Z0RolbRKCmyE9l6K1xsjXGasxMIbYm4zwvjKPRuqZN6Sn6HwaWIleSaF8Cot4j3GcGO4L_I8R4nxPicc8gX0wskknwbDCPBMMcCY8Sp4_JPROmaIj8U", {1, 2, 3, 4, 5, 6, 7}},  // 2
    {"hidden-pair", "P1zhnDuH8Pcra46SvOj3TuHOeM446blDOirC_sPIaw6JtCjoC63CE9MZI2hhziiPEEuNMYKjzxnDPDGmNNLZKQQxpjRVfCMSOBYWMGcg5AlOpgzLE-WNITaRgTwS", {1, 2, 3, 4, 5, 6, 7}},  // 7
    {"naked-triple", "P1lSn0jhHGCGpMSaB0CmtPBLJEpwTgmwFcwMagXixajhvGOGMZIYlXxTgnhPMVsYJQ8hU4LgNKHEyuBeQcqyhlBFjEmBuELYDygnxDLEOA-EeA9BwnhEy6WIVA", {1, 2, 3, 4, 5, 6, 7}},  // 48
    {"naked-triple", "P1W8FwLmCXMNQKseAUVW4DyHcGYJ8Q4hSlnRQmk4WkjzDhPOcFYRW4XwdT4Hjek4KyCninEuJcoYNXygih-L03JmFOkYk5Bsj4KvBZ0-gYV4hsBTkPIfgeIWxCvkg", {1, 2, 3, 4, 5, 6, 7}},  // 56
    {"swordfish", "P1hgyFRMonLkLGSq2IoYsJ8B4lnLCTGIkJYVspZDRQyJImrkHI2ecKZo-Iv4HCPYeqZzwtmLokvAcJ9hRwUlgqRNaCFiZNTwFHgEl5UKIVYl5pEw", {1, 2, 3, 4, 5, 6, 7}},  // 64
    {"swordfish", "P13QhvDHGOKF9wTTZozgjjrFTGYENQUTrQJSyagzEshnLOWIoaFVNgUZI2RNBiLEWotQKsaigSmUYU3BBmrFU2itBQaImwVQonopLNC-YM0TIyIUA", {1, 2, 3, 4, 5, 6, 7}},  // 183
    {"hidden-triple", "P14QvJizkOJUkcEp6J2BljieE-G8Ewl0jBK2WEcJ8JTwlgpKPSmE9L4JwsgtojQSGU8pp4SwSxJBiTESuBkochQZC1ArqBShZGaVjKGUOBcCjkTonWghVi", {1, 2, 3, 4, 5, 6, 7}},  // 41
    {"hidden-triple", "P12FqrUS22mP4fw0RsdRBPZWwti7E0bsXVOpcsbYg3qvo2BbMaOU8pYjVwGpqPUeA-Dq-n9IkroPYeQ-jp-H8IpobQWlkNpbWVYTTg0vhvTeltrbU0NodJXCceltLaUQ", {1, 2, 3, 4, 5, 6, 7}},  // 199
    {"skyscraper", "P15xFgxdHjGJKMMc44xgrhK3GcRJIsQ4GTwxFgbDCEy6anAeAqwxJYYQwZiqFjC2MsMUQxYqxZBhbGU_CKIcYYwi4QtwiZThCS8MbCKcXDeE8NU4Vgo", {1, 2, 3, 4, 5, 6, 7}},  // 13
    {"skyscraper", "P105whdOjiCWnOKaYY7gtlhfyGuOYYczB3DhGWEWMeTz5glyhDQshnBCHMGUplcJZxziwpNkJCPQWwFcMcIoRniTwpxRNeHhGGFuIZR6ilNxBiPiEq6I", {1, 2, 3, 4, 5, 6, 7}},  // 23
    {"two-string-kite", "P1X-T7lbMG6Nk7Z0RolbRKCmyE9l6K1xsjXGasxMIbYm4zwvjKPRuqZN6Sn6HwaWIleSaF8Cot4j3GYGO4L_I8R4nxPicc8gX0wskkngbDCPBMMcCY8SpgbJPROmaIj8U", {1, 2, 3, 4, 5, 6, 7}},  // 2
    {"two-string-kite", "P15hFgxdHjGJKMMcw4hgqhbjGIkkWIcDJ4YiwNhhCZdNSChWGJLDCGDMVQsYWxlhiiGLFWLIMLYyn4RRDjDGEXCFuETKcISXhjYRTi4ZRgxThWCg", {1, 2, 3, 4, 5, 6, 7}},  // 13
    {"xy-wing", "P1glyCvDGtkGTEWMsowZJWyXktFHA2RVMk5JyXBHgZLgjHAoZI1ZWI5spZQRyEgpobwifSskZDyPkfEmpFdgZhXgUyKxrRfZGeEMkbMyJEhpDRC2GU9F4D", {1, 2, 3, 4, 5, 6, 7}},  // 14
    {"xy-wing", "P1n1JBJQkriTUiuoGORLegUi1FEpiTEUuoMToanwihFiFHFmJZ8eJzo8BU4Ylg3huEcGYMSn5AjiHmCCUkMa-BcG4NmYXV6BJyBHMEOKMUTdAY4EpkI", {1, 2, 3, 4, 5, 6, 7}},  // 32
    {"turbot-fish", "P1VnkomhiQjjRwLAlKpgfA_BeidFTXkwKiqlxDwKys8eEfI-V44vpCOLRuHfK6UT0ZpChDR0WltDZM2ZkiRhCPQ3EusJ5IRWwXhvCelGNGLwR6Mw4k", {1, 2, 3, 4, 5, 6, 7}},  // 152
    {"turbot-fish", "P14DgXwqic-hJUksKaUgV0ImxPHKvoSKhCTQnAUekr8BxZkXsii2MeMpcR1RoGf0M-ceo6E4jqTYv5FVZ8iMIwSZkxJIhgWOeJXQmhUcgpyrSL9A4C", {1, 2, 3, 4, 5, 6, 7}},  // 299
    {"xyz-wing", "P1wjgtNHhWSspLcDwrodLgqeBlfJeDQ0fg_JuDlNhR6DRjQXiowphjBi-DcG8Mk0Yn4BKJTBnLPGas8Ex4KPI8mTNCIaHyVgxVDA2ZGNyaE2EpgXIqKmCsncF6Qm", {1, 2, 3, 4, 5, 6, 7}},  // 24
    {"xyz-wing", "P14ExHhjgiWEkcGcCV2An4TiGEqMiSTbAX0DgnMCGaEoaFpJ-QS8glTkQihYmnWngolThSkR6AvkiPhnRJGGOoS5QX4p0SNGPqC0PAeIqz9A", {1, 2, 3, 4, 5, 6, 7}},  // 140
    {"w-wing", "P1X6BxBaOHIOUZcErYJQUiTnhxhsDWEs7CGUJsMz8JRm4hkHJKeofApTq8gm0CotojGETGMF9EQaJ0TomOBeRZJJOeRGaWBiBSaiKWGOc", {1, 2, 3, 4, 5, 6, 7}},  // 2
    {"w-wing", "P15hFgxdHjGJKMMcw4hgqhbjGIkkWIcDJ4YiwNhhCZdNSChWGJLDCE2KoWMJYywxRDFirFEE2Mp-EUQ4wxhFwhbhEynCEl4Y2EU4uEUTKcKwU", {1, 2, 3, 4, 5, 6, 7}},  // 13
    {"unique-rectangle", "P1iwVgqChGRZObUGoJ5VMg5BgQYUSmjnlhX3hqHSGYFoMwyq5wmYQyFmBHCWId4IaQzFLNmPCcmCsFx5CyHCgsjMlKpBiHEeA8QwYjWhwGrIk", {1, 2, 3, 4, 5, 6, 7}},  // 34
    {"unique-rectangle", "P1wxpiKBPSE7E0a2kNMULxIaIonQyJkzYCkeiEvEaZ0wvpHgMyc3gNB5g6BuFXQUmGE9N6I4wtwHQSS7GGMyZUzhDkiBHDEc-UEJskUQRTMQqpqTg", {1, 2, 3, 4, 5, 6, 7}},  // 42
    {"finned-fish", "P1Y5B4KSbESXgpfFdgUxVmhj0XglsHZkwcihmrEeA5EuC-ExRijwHBZF_BcB8FEosrH4GSVNifwHBOifAwYjk1DNOalMj5BTk6LgZHIXB1eg8MX6bgzJKnhfipg", {1, 2, 3, 4, 5, 6, 7}},  // 33
    {"finned-fish", "P11JqBTkOBUleQT5kQX1RgzRGYZMw5glYU5FiLsCK3otRYM1WponksXIdYRYM1TglDGq-IeZMcgixFNzBVFWTUC3AsRfiY7ByNb0HI0pPRcgl5HiJLlaOCeRTKA", {1, 2, 3, 4, 5, 6, 7}},  // 35
    {"simple-colouring", "P1o3xtrTCGGNGbm3UtshBOejRGwFMca401phKZiDVWKNULYYoXS1gh3DuGUJkcwTq0LsbIgwxmDSmtNQdY6xlhfDEMbC2GJ06JkNMbQ2QjNQknhiDCWCg", {1, 2, 3, 4, 6, 7, 10}},  // 350
    {"simple-colouring", "P1SxFiJiGSCZWaBVeJOhSGFiSZCXMGYF8Iy5E2BiLIeFNwIYRRzJBLkHME-FF8wIaQxgsruCiDISKbGQsKS4UlmyFlDCSCLEaalEsyK8EQ", {1, 2, 3, 4, 5, 6, 7}},  // 2380
    {"naked-quad", "P1YjVwMhpDSSWhuidEXyZkzSHsfK-k6IjInkajgXBlfBcDyJ8TIqvQ01JeB5gUzDyBbwfwvAKZk-JmVfoKvQFMDIYKxUlqLQzGRlaOBI8gzlhbMyeQoWJFpeBdC", {1, 2, 3, 4, 5, 6, 7}},  // 67
    {"naked-quad", "P1yboRDcymisj6k1OunshjBniOqaU0plXSmwfzYk8F1fWivAYluIL8ZT0xpHkMqnJEUsCr4FRnxDjTFmGcOpIZ4Y3VpKBbDWOMZY0wpiJWjCSMCWHENFaSiTw8xhY", {1, 2, 3, 4, 5, 6, 7}},  // 1716
    {"wxyz-wing", "P1X-D7FbMG6Mg7Z0RolbRKCmyE9h6CxhsDXGKJ2ENsTcZn4SjwTimQckp-h8ClOryCbwKi3iMYZgYzgv4jxHifE-JxjyBfSCySSeBsMI8EwxwJjwKmBsk5EyRoiPgQ", {1, 2, 3, 4, 5, 6, 7}},  // 2
    {"wxyz-wing", "P14HHgvQa2SZPhfCwMlg7SWGEGE9DcHkRwHHkGXo3RlYMRzYDhiUxCpgWKVBOHA-B8Do4nSwnhOBXEsa6GEUcMrZByyjg3AqcWHV-A8ZiwapBgvB6egdEg", {1, 2, 3, 4, 5, 6, 7}},  // 11
    {"jellyfish", "P1xVjjPGcpkMw5BRW0htDKGI8BqwYixEwhkJGVTImJuQJYyYxFCsrxCjmGElpcRbA2BxCHBmDIIlF06FF9QK4hSg0LiTlHLMWIyYlxCulFqRjESGJtQSSg", {1, 2, 3, 4, 5, 6, 7}},  // 21875
    {"jellyfish", "P1xhmJajCUEOQpcF4DwzCnEhhKaBHKGBsLK5wYxFiSBdSWjEiKSWIdA4GQ0NhZXGWFJdIRaGTYwNBgtbJMeg9JZSQwkipBKlgbA0dGA8hpoYHworlRE", {1, 2, 3, 4, 5, 6, 7}},  // 50830
    {"hidden-quad", "P1yChhjJSKyeEsEz4YR5AxyhbiCWQU5lOlZK0D4LhPIMkYL5JwrlcmRIeQZQwj6TiHoVciLzI4ayVlrJSDEas8bE3wNgeAUUWS8BwrxWg4-Aw0QZCTkyErM", {1, 2, 3, 4, 5, 6, 7}},  // 49842
    {"hidden-quad", "P1yZkTJieA9A6CUQ5AwjwJSKbEUsi_IPCeElS1BRi7gnLsGJSMcCR2TpDJeiNQIYiWyh8TynRGNSL8gVyhwONToSugfAdAW2J8TokngE5WJ_Bq8D-FgOZT4EY", {1, 2, 3, 4, 5, 6, 7}},  // 81188
    {"als-xz", "P1X-T7lbMG6Mg7Z0RolbRKCmyE9l6K1xsjXGasxMIbYm4zwvjKPRuKZF6Sn6HwaWIleSYF8Cot4j3GYGM4L_I8R4nxPicc8gX0wskkngbDCPBMMcCY8SpgbJPROmaIj4E", {1, 2, 3, 4, 5, 6, 7}},  // 2
    {"als-xz", "P14HHgvQa2SZPhfCwMlg7SWGEGE9DcHkRwHHkGXo3RlYMRzYDhiUxCpgWKVBOHA-B8Do4mSwnhOBXEsa6GEUcMrZByyjg3AqcWHF-A8ZiwapBgvByegdEg", {1, 2, 3, 4, 5, 6, 7}},  // 11
    {"x-chain", "P1lSn0jjHWCGtMSeB8CmtP5CXSESnhOCfAV_AxqBeLFqOG8Y44xshiVflOCfM8xWxglqHkKnBfBpegxMrqXkHKsoZQRYxJibhC2A8oJ8Q6xDgPhHgfU8J4RMuliFQ", {3, 4, 5, 7, 10, 11, 17}},  // 48
    {"x-chain", "P1lW1DwPkCXofRKahkX4CryX8P5OioJYhRwphbEODMHaEXUTY0J0DpHSMS8hi4lxRXGOMkdQ-hVi8h5JbGGA59Q-l4j7D2Kv1OiKS-AWi8BOwmlqH0sq_sfIeU4I", {1, 2, 3, 4, 5, 6, 7}},  // 65
    {"grouped-x-chain", "P1SxRqLSKGkcNYKW4DwVSfIivQEU_AcM0NpTYibHQMNRoxYZXwjhhZBbCSG2NUaQ21mvTcuEmPqak4JtLMWklOSK-kYS8NwLQXgeC6E8ZoydNSJdLUnpFOCeM4Tok", {1, 2, 3, 4, 5, 6, 7}},  // 107
    {"grouped-x-chain", "P1xitjGJWBfCKOgV4E9ITZQlyjsDJGWGNITzJoZTgynDgOXOGVM6ZzzCshiPMMOUFVYcwKTZgYgXQzDkPA2IVFYcy4nUxXg5JGDA-JczZpRwdBiHOGV86g", {1, 2, 3, 4, 5, 6, 7}},  // 170
    {"xy-chain", "P1X-D7FbMGyMg7Z0RolbRKCmyE9h6CxhsDXGKJ2ENsTYZn4SjwTimQckp-h8ClOryCbwKi3iMYRMYwX8R4jxPifE4x5AvpBZJJPA2GEeCYY4Ex4FTA2CciZI0RHwI", {1, 2, 3, 4, 5, 6, 7}},  // 2
    {"xy-chain", "P1Y5BoKSbESXgpdFcgUxVExqLwC2CopkUMVYiokSm8BijFHgKJF9BUeCiUWVj8BJKmxP4DgmRPgTI5IQxRmpTIVCclGBkchcGV6BAvkjBlCmhNiJg", {1, 2, 3, 4, 5, 6, 7}},  // 33
    {"nice-loop", "P1X-T7lbMG6Mg7Z0RolbRKCmyE9l6K1xsDXGKJ2ENsTcZn4yjwTimQekp-h8ClOryCbwKi3iMYZgYzgv4jxHifE-JxjyBfSCySSeBsMI8EwxwJjwKmBsk9EyRoiPgQ", {1, 2, 3, 4, 5, 6, 7}},  // 2
    {"nice-loop", "P1zhnDuH8Pcra44CvOj3TuHOeMY44LlDOirC_sPIaw4JtCjoC63CE9IZI0hhziiPEEuNMYKjzxnDPDGmNNLZKQQxpjRVfCMSOBYWMGcg5AlOpgzLE-WNITaRgTwS", {1, 2, 3, 4, 5, 6, 7}},  // 7
    {"forcing-chain", "P1wjgtNHhWSspLcDwrodLgqeBlfJeDQ0fg_JuDlNhR6DRjQXiowphjBi-DcG8Mk0Yn4BKJTBnLPGas8Ex4KPI8mTNDIaHyVgxVDA2ZGNyaE2EpgXIqKmDsncF6Um", {1, 2, 3, 4, 5, 6, 7}},  // 24
    {"forcing-chain", "P19oqvuDuH0NqbAYS9ByDVK3kdMT6IY0phTZE-0E0NmYYyoxmRGeDJGZPEL9IUzBkRjZG5NSbkzIhQrsRSefqnXMidYT2RRsjlHYe0bB6R8FdZTDmVUV8sZVyRGg", {1, 2, 3, 4, 5, 6, 7}},  // 47
    {"dynamic-forcing-chain", "P19oqvuDuH0NqbAYS9hzDVK3kdMT6IY0phTZE-0E0NmY8zoxmRGeDJGbPWL9sUzBkRjZG7NSbkzIhQrsRSefqnXNmdYT2RRsjlHYe0bJ6R8FdZTDmVUV8sZVyRGg", {1, 2, 3, 4, 5, 6, 7}},  // 47
    {"dynamic-forcing-chain", "P1xMpKhmTIWomNBYihSx1jhiBbDWJ8BwI48w1iqLDSGDV8O5Z2xomPRsmDUcGrp4JgiixbiHBvCfEKT6NwHwORLhPCpkU0eRrYz5jxJKXAasWIcRwrYDkQ", {1, 2, 3, 4, 5, 6, 7}},  // 578
};

}  // namespace

// A view of the static array, not a copy: it stays valid for the whole run, and so do the entry
// pointers that `Pick` gathers from it. Its length comes from the array, so rows can be added or
// removed without a count to update.
std::span<const Entry> Table() { return kTable; }

}  // namespace practice
