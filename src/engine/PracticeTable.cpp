// Made by: tessaroo-puzzle practice-table --from 1 --count 200000 --per 4 --jobs 7,
// then practice-table --recheck
// Each line: a technique, a position whose next hint teaches it, and three
// seeds of its redraws that do too (the puzzle's seed after it).
#include "engine/Practice.h"

namespace practice {

namespace {

constexpr Entry kTable[] = {
    {"full-house", "P1FRMFBiQCgBVYolSkAABUYkRolkAQSQFGAlRFVFgKCGgTFEUpZgJpaEJIw", {1, 2, 3}},  // 4
    {"full-house", "P1BgQIVSGYoTlXkSVFEQASAlRkCRWECKhMCJRiUBGIBglBZUBECUhBJQ", {1, 2, 3}},  // 5
    {"full-house", "P1AVYXASBEE1ZyeUiERhcQJQEQiQjBeUlTJxaBQARlAVShFgUABAVhA", {1, 2, 3}},  // 6
    {"full-house", "P1VhmBBhSOIQkoWhXlJGE5UQWQXBMVBQFgAAVBMEQAAEhgARFgAA", {1, 2, 3}},  // 8
    {"naked-single", "P1AASYFQYAFqEFgTBVIAYF0BOgFwAAGATWXFQKAEABIAAUA", {1, 2, 3}},  // 1
    {"naked-single", "P1oBcEggFaBNQEQQCgIwGFAFAJ0iNhIojAXkJEEgToCFOQYAGIlYwkW", {1, 2, 3}},  // 3
    {"naked-single", "P1ABYF50QAAVYXACgXWEwAREhgjAYBYQQBVcEQYASnUCcAgTA", {1, 2, 3}},  // 7
    {"naked-single", "P1oEgWBFMgSBgJhcAiIo1lAGBehUAQJEIRgEyWIFEyERnAASgWCJEVA", {1, 2, 3}},  // 9
    {"hidden-single", "P1AASYFQYAFhBYEwVSAGBdATAXAAAYBNZcVAAEABIAAUA", {1, 2, 3}},  // 1
    {"hidden-single", "P1XBYABYQUEwABhAAEQBMEhUBRYBgXAAFxZJJMEQGBQAA", {1, 2, 3}},  // 2
    {"hidden-single", "P1AXBIAVBNQEQQAAAYUAUAEgYSAAXAQSBMATBgAYFQBY", {1, 2, 3}},  // 3
    {"hidden-single", "P1FRMFBgAAFVgEgAAFRgRAAQSQFGAERVRYAAExRFIAAEA", {1, 2, 3}},  // 4
    {"pointing", "P10lpKPT3lvOJMYSV2ltBjaW0II1qEFspZSTwlCqlpjTGvNaMY8XQ8onRtz6i-HMmaQ8tprzG_P6fcYyZrBNZfKCuUIYKNIaZ0whrfSmLsGJeA2T8jc259iYuUxE", {1, 2, 3}},  // 1
    {"pointing", "P1X6DxFaOHIOUZcErYJQUiTnhxhsDWEs7CGUJsMz8JRm4hkHJKeofApTq8gm0CotojGETGMF9EQaJ0TomOBeRZJJOeRGaWBiBSaiKWGOc", {1, 2, 3}},  // 2
    {"pointing", "P1oxJhRfTmjEvGeogyMrRsRNTQmgkczYWQy5gyjBmKo-HaG0Iwp4z5HyFOGaE0JOl4yNhLBlEfjPGaMXkwZIgloSdOjRGDIU5OCMT9I6ROxErH4DwEiw", {1, 2, 3}},  // 3
    {"pointing", "P1zh3DuH8Pcra46SvOj3TuHOeM446bl3OirC_sPIaw6JtSjqC63mE9MZI2xhziiPEEuNMYKjzxnDPDGmNNLZKQQxpjRVfCMSOBdWMYs9B6RKdTBm3J8uaQ0rpGBPBo", {1, 2, 3}},  // 7
    {"claiming", "P1X-D7FbMGyMg7Z0RolbRKCmyE9h6CxhsDXGKJ2ENsTYZn4SjwTimQckp-h8ClOryCbwKi3iMYZgYzgv4jxHifE-JxjyBfSCySSeBsMI8EwxwJjwKmBsk5EyRoiPgQ", {1, 2, 3}},  // 2
    {"claiming", "P1oxJhRfTmjEvGeogyMrRsRNTQmgkczYWQy5gyjBmKo-HaG0Iwp4z5nyFOGaE0JOl4yNhLhlEfjPGeMXkwZIgloSdOjRGDIU5OCMT9I6ROxErH4DwEiw", {1, 2, 3}},  // 3
    {"claiming", "P14HHgvQa2S5PhfCwMlg7SWGkGE9DcHkRwHHkOXo3RlYMRzYDhiUxGpgWKVBOHA-B8Do4nSwnhOBXE8a6GEUcMrZByyjg3BqcWHV-A8ZiwapBgvB6egdEg", {1, 2, 3}},  // 11
    {"claiming", "P15x1jBi6PWMSUYY51xjBXCVuM4iSRY2xo5PDGWMDYaQmXTU4D4FXwESWmEMGYq1YxpbGWGNM6Ji5V6zwHlsZcK4TgvxGMMYReIW4RMp4hJfwEbCKcXDeE8NU4Vgo", {1, 2, 3}},  // 13
    {"naked-pair", "P10lpKPT3lvOJMYSV2ltBjSWkII1qEFspZSTwlCqlpjTGvNaMY8XQ8onRtz6i-HMmaQ8tprzG_P6fcYyZrBNZfKCuUIYKNIaZ0whqfQmLsGJeA2T8jU2p9CYuUxE", {1, 2, 3}},  // 1
    {"naked-pair", "P1X-T7lbMG6Ns7Z0RolbRKCmyE9l6K1xsjXGasxMIbam4zwvjaPRuqZN6Sn6HwaWIleSaF8Cot4j3GcGO4L_I8R4nxPicc8gX0wskknw7DCPHMMcaY8Sp4_JPROmaIj8U", {1, 2, 3}},  // 2
    {"naked-pair", "P1zhnDuH8Pcra46SvOj3TuHOeM446bl3OirC_sPIaw6JtSjoC63CE9MZI2xhziiPEEuNMYKjzxnDPDGmNNLZKQQxpjRVfCMSOBdGMYM9B6RKdTBm3J8uaQ0rpGBPBo", {1, 2, 3}},  // 7
    {"naked-pair", "P15x1jBi6PWMSUYY51xjBXCVuM4iSRY2xo5PDGWMDYYQmXTU4D4FXwESWmEMGYq1YxpbGWGNM6Ji5V6zwHlsZcK4TgvxGMMYReIW4RMp4hJfwEbCKcXDeE8NU4Vgo", {1, 2, 3}},  // 13
    {"x-wing", "P1TXohSwxhhaDLGWJk4MN5aRwjtjbCGGMNzZ6zXjGDAqi-CU8mZJR0DqGKBbDOOMUrz4lViwijjSDGK0GoMMaaw0xiJLIOQZ1k0IVJdMaY1BRoKJDEUw", {1, 2, 3}},  // 40
    {"x-wing", "P1lSn0jhHGCGpMSaB0CmtPBLJEpwTgmwFcwMagXixajhvGOGMZIYlXxTgnhPMVsYJQ8hU4LgNKHEyuBeQYKyhlBFjEmBuELYDygnxDLEOA-EeA9BgnhEy6WIVA", {1, 2, 3}},  // 48
    {"x-wing", "P12BuBfFCymiYNAsTQI5KyRgpSOTUEuIkKNBRLbAQxIpmvZGj8VaBV1hiTEeI4NL4iSX3gwtmjZGmMUIQTxYJwTNGjJNKpBCnExOnRDFIuhMq", {1, 2, 3}},  // 55
    {"x-wing", "P1WxHKjFiHEUEkGIklsRSS0QyYjRxRitCaLEUMGA8ULYpSkxEnNhGLCK6EMqsWEkMYQ4imYih5BJyjFDC808q1CKUicDEnIF-QTQqxA", {1, 2, 3}},  // 63
    {"hidden-pair", "P1X-T7lbMG6Ns7Z0RolbRKCmyE9l6K1xsjXGasxMIbYm4zwvjKPRuqZN6Sn6HwaWIleSaF8Cot4j3GcGO4L_I8R4nxPicc8gX0wskknwbDCPBMMcCY8Sp4_JPROmaIj8U", {1, 2, 3}},  // 2
    {"hidden-pair", "P1zhnDuH8Pcra46SvOj3TuHOeM446blDOirC_sPIaw6JtCjoC63CE9MZI2hhziiPEEuNMYKjzxnDPDGmNNLZKQQxpjRVfCMSOBYWMGcg5AlOpgzLE-WNITaRgTwS", {1, 2, 3}},  // 7
    {"hidden-pair", "P15x1jBi6PWMSUY451xjBXCVuM4iSRY2xo5PDGWMDYeQmXTU4D4FXwESWmENGYq1YxrbGWGNM6Ji5X6303tsZcK4TgvxPOfcxeqW4RMp4hJf0HqGEU4uG8J4apwrBQ", {1, 2, 3}},  // 13
    {"hidden-pair", "P1wjgtNHpWS-prcDwrodLgqeB1fJeDQ0fg_JuTlNhx6DRzagvlzNuFMMYMXwbg3hvnNGp-YSzIpgztnzN2eGY8dmXM8mbNnIbH2Vo9VDA2ZGNzbG2EpkXI6KmTsndH6Um", {1, 2, 3}},  // 24
    {"naked-triple", "P1lSn0jhHGCGpMSaB0CmtPBLJEpwTgmwFcwMagXixajhvGOGMZIYlXxTgnhPMVsYJQ8hU4LgNKHEyuBeQcqyhlBFjEmBuELYDygnxDLEOA-EeA9BwnhEy6WIVA", {1, 2, 3}},  // 48
    {"naked-triple", "P1W8FwLmCXMNQKseAUVW4DyHcGYJ8Q4hSlnRQmk4WkjzDhPOcFYRW4XwdT4Hjek4KyCninEuJcoYNXygih-L03JmFOkYk5Bsj4KvBZ0-gYV4hsBTkPIfgeIWxCvkg", {1, 2, 3}},  // 56
    {"naked-triple", "P14ZgbpFHZJEehdm4JQmv0SGWTokOFuocg7IrmBjs2aMULSYhXQ2BsHMCM6vIeQZBWUUgoSRmXjlYxR4jkCkS3gvBLpeQml5BjHwHoeSYU4gjOxnBXsA", {1, 2, 3}},  // 60
    {"naked-triple", "P1j0DofRCXjPB6Jkik0GngPxHg9ErYHVQkwHoTQacUGgZV41JktA4WT0tFoRhXQSGB4tDoaM0RJoNOWdJaCPQKmgcIoYR0RoiKOadGaOhReKBU", {1, 2, 3}},  // 102
    {"swordfish", "P1hgyFRMonLkLGSq2IoYsJ8B4lnLCTGIkJYVspZDRQyJImrkHI2ecKZo-Iv4HCPYeqZzwtmLokvAcJ9hRwUlgqRNaCFiZNTwFHgEl5UKIVYl5pEw", {1, 2, 3}},  // 64
    {"swordfish", "P13QhvDHGOKF9wTTZozgjjrFTGYENQUTrQJSyagzEshnLOWIoaFVNgUZI2RNBiLEWotQKsaigSmUYU3BBmrFU2itBQaImwVQonopLNC-YM0TIyIUA", {1, 2, 3}},  // 183
    {"swordfish", "P1UwMihFHgfAqvAk-gYHwZgnC2VEWMjS4GhUQjyN4r6XQNMMfI29txPRW0GI8MLbaQykt9CPTC_yNs7ZygkrPgXimgY9KcU8BQtphPRG2F-oR-AUS4YvozRjA", {1, 2, 3}},  // 502
    {"swordfish", "P14zpBLjE-GNErJ4a0lMxFHopDTXG8Zcg4xMjgtLDe4GFdoaQXQ1BNuCZfZEDCmqNkbAQkWTyRsvROy-BKo5Comjk6AtlChPSCGyF9kcSzlyDaSuUJtA_B", {1, 2, 3}},  // 566
    {"hidden-triple", "P14QvJizkOJUkcEp6J2BljieE-G8Ewl0jBK2WEcJ8JTwlgpKPSmE9L4JwsgtojQSGU8pp4SwSxJBiTESuBkochQZC1ArqBShZGaVjKGUOBcCjkTonWghVi", {1, 2, 3}},  // 41
    {"hidden-triple", "P12FqrUS22mP4fw0RsdRBPZWwti7E0bsXVOpcsbYg3qvo2BbMaOU8pYjVwGpqPUeA-Dq-n9IkroPYeQ-jp-H8IpobQWlkNpbWVYTTg0vhvTeltrbU0NodJXCceltLaUQ", {1, 2, 3}},  // 199
    {"hidden-triple", "P10zonTK6WBeYYU5hgNJCNTAsOBlU5sJSwIsZSylsjVC20NEL54QY2VBqraOicsLbazlstTRcEyeSNlZCQ1RrjaGqssZaYm0yvrlbVPWOsZY6hNglLCOC-McaTR", {1, 2, 3}},  // 339
    {"hidden-triple", "P1wZwSGdShPoGSF2EuEcgxRDItJwiPImRIaOELoZGwNmFHEiuIZMCwqcI7DizI2BsQ5FTVkyCvkSFDFCkGpcTpYGxPolHJ2BsS4nQUzXmHMmQmNSKyIYm2A", {1, 2, 3}},  // 349
    {"skyscraper", "P15xFgxdHjGJKMMc44xgrhK3GcRJIsQ4GTwxFgbDCEy6anAeAqwxJYYQwZiqFjC2MsMUQxYqxZBhbGU_CKIcYYwi4QtwiZThCS8MbCKcXDeE8NU4Vgo", {1, 2, 3}},  // 13
    {"skyscraper", "P105whdOjiCWnOKaYY7gtlhfyGuOYYczB3DhGWEWMeTz5glyhDQshnBCHMGUplcJZxziwpNkJCPQWwFcMcIoRniTwpxRNeHhGGFuIZR6ilNxBiPiEq6I", {1, 2, 3}},  // 23
    {"skyscraper", "P1UlohmnjQijXgkSo0JLoSbYGwIE1Z5GFZtIZg4hmDyFC9HkF8GcY4IlHpCLiCbE6PEJlUcwLZgoUVnggxhKvDiSiLGk7GUM2cI7JhRHGg", {1, 2, 3}},  // 28
    {"skyscraper", "P11JqBT0fJ0leQcj3IgvqnFuicwyZhzBKwpyLEXYkVvRai9ZqtTRPJYuQ6wi1ZqnFKGNV8Q8yY5BFiKbmCqKsnoFuRYi_Ex2L0a3oORpSei5BLyPESXK0cE8imU", {1, 2, 3}},  // 35
    {"two-string-kite", "P1X-T7lbMG6Nk7Z0RolbRKCmyE9l6K1xsjXGasxMIbYm4zwvjKPRuqZN6Sn6HwaWIleSaF8Cot4j3GYGO4L_I8R4nxPicc8gX0wskkngbDCPBMMcCY8SpgbJPROmaIj8U", {1, 2, 3}},  // 2
    {"two-string-kite", "P15hFgxdHjGJKMMcw4hgqhbjGIkkWIcDJ4YiwNhhCZdNSChWGJLDCGDMVQsYWxlhiiGLFWLIMLYyn4RRDjDGEXCFuETKcISXhjYRTi4ZRgxThWCg", {1, 2, 3}},  // 13
    {"two-string-kite", "P1wjgtNHhWSuprcDwrodLgqeBlfJeDQ0fg_JuDlNhx6DRjQXiowphjBi-DcG8Mk0Yn4BKJTBnLPGas8Ex4KPI8mTNHIaH2VgxVDA2ZGNzaG2EpgXI6KmDsncH6Um", {1, 3, 4}},  // 24
    {"two-string-kite", "P1wxtjbECekJ2Jo1tIaYoXiQ0RROhszJmwFI9EJeY07phfSPAdCJ8E8BofcHQNwq6GkwwnpvTHGFuA6CSXYwxnTKmcIckQI4YjnyghNkijgnQMiMQqpqTg", {1, 2, 3}},  // 42
    {"xy-wing", "P1glyCvDGtkGTEWMsowZJWyXktFHA2RVMk5JyXBHgZLgjHAoZI1ZWI5spZQRyEgpobwifSskZDyPkfEmpFdgZhXgUyKxrRfZGeEMkbMyJEhpDRC2GU9F4D", {1, 2, 3}},  // 14
    {"xy-wing", "P1n1JBJQkriTUiuoGORLegUi1FEpiTEUuoMToanwihFiFHFmJZ8eJzo8BU4Ylg3huEcGYMSn5AjiHmCCUkMa-BcG4NmYXV6BJyBHMEOKMUTdAY4EpkI", {1, 2, 3}},  // 32
    {"xy-wing", "P11JqBTkOBUleQT5kQX1RgzRGYZMw5glYU5FiLsCK3otRYM1WponksXIdYRYM1TglDGq-IeZMcgixFNzBVFWT0C3AsRfiY7ByNb0HI0pPRcgl5HiJLlaOCeRTKA", {1, 2, 3}},  // 35
    {"xy-wing", "P1wwjEthidiNCdiCPDEOGElk8GYUgoShwxPFhReWFBPCjGgY9C5BXU6ZwzJHAeIK5BTmnRyh4nhGgZOCYhyIvmBafCKKWIeEcZxxxFKOfgiuFMKog", {1, 2, 3}},  // 43
    {"turbot-fish", "P1VnkomhiQjjRwLAlKpgfA_BeidFTXkwKiqlxDwKys8eEfI-V44vpCOLRuHfK6UT0ZpChDR0WltDZM2ZkiRhCPQ3EusJ5IRWwXhvCelGNGLwR6Mw4k", {1, 2, 3}},  // 152
    {"turbot-fish", "P14DgXwqic-hJUksKaUgV0ImxPHKvoSKhCTQnAUekr8BxZkXsii2MeMpcR1RoGf0M-ceo6E4jqTYv5FVZ8iMIwSZkxJIhgWOeJXQmhUcgpyrSL9A4C", {1, 2, 3}},  // 299
    {"turbot-fish", "P1So0RgyPSC6GHJtEKLoRaIjY4EnwLBuBdIaMiw5HOlgXAvCOESI-Ik8RForhTC0dHiJlNEJxT8I0ktoKDDWCk6IsJRRw4SY4IrwThHCGI0plIVw", {1, 2, 3}},  // 309
    {"turbot-fish", "P16BgyfEkLGeM8d4RjyRAvJQtkjgKmBcSRSro8gTRwZRwSLDHGJ8GLoKYkRzRRmiTIOQVeQTrcghyDkGGeVZDGGMJ4FEaI8kZImwZgxOKRCFdg", {1, 2, 3}},  // 313
    {"xyz-wing", "P1wjgtNHhWSspLcDwrodLgqeBlfJeDQ0fg_JuDlNhR6DRjQXiowphjBi-DcG8Mk0Yn4BKJTBnLPGas8Ex4KPI8mTNCIaHyVgxVDA2ZGNyaE2EpgXIqKmCsncF6Qm", {1, 2, 3}},  // 24
    {"xyz-wing", "P14ExHhjgiWEkcGcCV2An4TiGEqMiSTbAX0DgnMCGaEoaFpJ-QS8glTkQihYmnWngolThSkR6AvkiPhnRJGGOoS5QX4p0SNGPqC0PAeIqz9A", {1, 2, 3}},  // 140
    {"xyz-wing", "P17Iux0zpGSFOUQq4k4J4biWkOR8lS6JCon0pjhHDOBY0x5g5iFDEyWIuS5l5NkLOWcOToq8hzCjkrNS3I-AqYRwil4jlGqOULrL4sxZ0hjNCMnIIUMUKLTxYoo", {1, 2, 3}},  // 164
    {"xyz-wing", "P1kYgjyFkJaGWKOVahGCeSZeFBWSOKhCVRKOaehGOGjBXAuFSLJLxLQqUKxwYJ4gnhv4XStgYYmwThSfDOxMkbAQjh4JFhjgibGGFw", {1, 2, 3}},  // 189
    {"w-wing", "P1X6BxBaOHIOUZcErYJQUiTnhxhsDWEs7CGUJsMz8JRm4hkHJKeofApTq8gm0CotojGETGMF9EQaJ0TomOBeRZJJOeRGaWBiBSaiKWGOc", {1, 2, 3}},  // 2
    {"w-wing", "P15hFgxdHjGJKMMcw4hgqhbjGIkkWIcDJ4YiwNhhCZdNSChWGJLDCE2KoWMJYywxRDFirFEE2Mp-EUQ4wxhFwhbhEynCEl4Y2EU4uEUTKcKwU", {1, 2, 3}},  // 13
    {"w-wing", "P10J4DhnSE-gT0KSR8Io4QvFCtOkxpCbSEasEauUFuIcBRXyChpCfTCWkZo8E6EYyIvoiOSDJEXEOIRzq0LQyzo5QYmQygnRMn9DyH0JcoLg", {1, 2, 3}},  // 16
    {"w-wing", "P14LEjglPBmEeJ4TUXwLBoHQisUfKeU4JUnSh4Ctg1FLBKE8eFcIr4hwjEtjBCFXlvLcOw4ZxwvgWLQuFU58oIZVV0jozDiEeWGMqYS0klhmdbTGmMIpwA", {1, 2, 3}},  // 21
    {"unique-rectangle", "P1iwVgqChGRZObUGoJ5VMg5BgQYUSmjnlhX3hqHSGYFoMwyq5wmYQyFmBHCWId4IaQzFLNmPCcmCsFx5CyHCgsjMlKpBiHEeA8QwYjWhwGrIk", {1, 2, 3}},  // 34
    {"unique-rectangle", "P1wxpiKBPSE7E0a2kNMULxIaIonQyJkzYCkeiEvEaZ0wvpHgMyc3gNB5g6BuFXQUmGE9N6I4wtwHQSS7GGMyZUzhDkiBHDEc-UEJskUQRTMQqpqTg", {1, 2, 3}},  // 42
    {"unique-rectangle", "P1lSn0jhHGCGpMSaB0CmtPBLJEpwTgmwFcwMagXixajhvGOGMZIYlXxTgnhPMVsYJQ8hU4LgNKHEyuBeQcqyhlBFjEmBuELYDygnxDLEOA-EeB9DwnhEy6WIVA", {1, 2, 3}},  // 48
    {"unique-rectangle", "P18D8HIK0vE-IcDTWXU7D0DsPgPAqq8BjR4lxOZLCeIpEexdGVY4FkRLFE3ImPQeIU0FgPBKCmxthJ6KyJ6H8MvQfofRXW0D4H4OQ-hpzbY0TpFRbIaugth7AjQ", {1, 2, 3}},  // 106
    {"finned-fish", "P1Y5B4KSbESXgpfFdgUxVmhj0XglsHZkwcihmrEeA5EuC-ExRijwHBZF_BcB8FEosrH4GSVNifwHBOifAwYjk1DNOalMj5BTk6LgZHIXB1eg8MX6bgzJKnhfipg", {1, 2, 3}},  // 33
    {"finned-fish", "P11JqBTkOBUleQT5kQX1RgzRGYZMw5glYU5FiLsCK3otRYM1WponksXIdYRYM1TglDGq-IeZMcgixFNzBVFWTUC3AsRfiY7ByNb0HI0pPRcgl5HiJLlaOCeRTKA", {1, 2, 3}},  // 35
    {"finned-fish", "P1wxtjbECekJ2Jo1tIaYoXiQ0RROhkTJmwFI9EJeY07phfSPAdCJ8E8BofMHQNwq6GkwwnpvRHGFuA6CSXYwxmTKmcIckQI4YjnyghNkijgnQMiMQqpqTg", {1, 2, 3}},  // 42
    {"finned-fish", "P1yRhVNHJeUOhdGwTsjQOCoMlrR7CUQ0rg7KOS48hbGwSulBgXAsqMkeiNCYMTUyFkPIaEkbGQoUFchTTTpKwMSRw0IQ4STwksrEnKpkTIkPAeArg", {1, 2, 3}},  // 53
    {"simple-colouring", "P1o3xtrTCGGNGbm3UtshBOejRGwFMca401phKZiDVWKNULYYoXS1gh3DuGUJkcwTq0LsbIgwxmDSmtNQdY6xlhfDEMbC2GJ06JkNMbQ2QjNQknhiDCWCg", {1, 2, 3}},  // 350
    {"simple-colouring", "P1SxFiJiGSCZWaBVeJOhSGFiSZCXMGYF8Iy5E2BiLIeFNwIYRRzJBLkHME-FF8wIaQxgsruCiDISKbGQsKS4UlmyFlDCSCLEaalEsyK8EQ", {1, 2, 3}},  // 2380
    {"simple-colouring", "P18FMp0DofAVdRei4FLwOPiSPEUpvhdBTWV4h4HSXkuYcQhlmSXo5h3DqCzHkF_Aa49wxOr5DyEaU3kOJI9C6gnxibBTC0eQ9obBwTpBDBSvEeAr-BmT0hE", {1, 2, 3}},  // 2387
    {"simple-colouring", "P1m0D4rDKXCE9FYbUzDkjFMK6E2CcFah8VjlblCWisNxSRo4LwTgqBZBebFEmaIWM0QqsYGQzJJiLMWC0JMDR4NwTEjgvYGwIMFqLYqxUnNgpLBaOC1IA", {1, 2, 3}},  // 2921
    {"naked-quad", "P1YjVwMhpDSSWhuidEXyZkzSHsfK-k6IjInkajgXBlfBcDyJ8TIqvQ01JeB5gUzDyBbwfwvAKZk-JmVfoKvQFMDIYKxUlqLQzGRlaOBI8gzlhbMyeQoWJFpeBdC", {1, 2, 3}},  // 67
    {"naked-quad", "P1yboRDcymisj6k1OunshjBniOqaU0plXSmwfzYk8F1fWivAYluIL8ZT0xpHkMqnJEUsCr4FRnxDjTFmGcOpIZ4Y3VpKBbDWOMZY0wpiJWjCSMCWHENFaSiTw8xhY", {1, 2, 3}},  // 1716
    {"naked-quad", "P1ydkROTQWhskIUZGQYjVwNlDaG0sFSQ0JQLJ4K4rgWWfkCSOFcadBhXm5ApmjIOaM6ZkyIixLPlRDEKskS2gYF9QI5lyIhhLAecFc6ZEXgl0gmxtTag", {1, 2, 3}},  // 2302
    {"naked-quad", "P1Y4EjhRLhGKsaYSWU4FyDFEOComMwZIzQvhSiHCkGwNmZM2JOpQhGun0HoOCeEKQzeQ8LxXwuhU0p1fYeA5grrCeZiLWGh8b6x1ikhLhJXIeU8IoLYixgi", {1, 2, 3}},  // 2671
    {"wxyz-wing", "P1X-D7FbMG6Mg7Z0RolbRKCmyE9h6CxhsDXGKJ2ENsTcZn4SjwTimQckp-h8ClOryCbwKi3iMYZgYzgv4jxHifE-JxjyBfSCySSeBsMI8EwxwJjwKmBsk5EyRoiPgQ", {1, 2, 3}},  // 2
    {"wxyz-wing", "P14HHgvQa2SZPhfCwMlg7SWGEGE9DcHkRwHHkGXo3RlYMRzYDhiUxCpgWKVBOHA-B8Do4nSwnhOBXEsa6GEUcMrZByyjg3AqcWHV-A8ZiwapBgvB6egdEg", {1, 2, 3}},  // 11
    {"wxyz-wing", "P1kwSmjwiKdbgM0KXAU51ZOAoYLwHgmZSKOFGNBeKiSWZfAuDeESaET8AlEpgyPhGhPAMTx5GkyJChRkKVVDA2RGI9CbCUoyIipPLwToCY", {1, 2, 3}},  // 24
    {"wxyz-wing", "P1n1JBJQkriTUiuoGORLegUi1FEpiTEWCtUYnQ1PhFCLEaOLMT4vx-ng5HganDEsH8Pwjg7BiXCuWI4v5-glJDGvgXBuDZmF1egScgR7BDijFE3QGORKdq", {1, 2, 3}},  // 32
    {"jellyfish", "P1xVjjPGcpkMw5BRW0htDKGI8BqwYixEwhkJGVTImJuQJYyYxFCsrxCjmGElpcRbA2BxCHBmDIIlF06FF9QK4hSg0LiTlHLMWIyYlxCulFqRjESGJtQSSg", {1, 2, 3}},  // 21875
    {"jellyfish", "P1xhmJajCUEOQpcF4DwzCnEhhKaBHKGBsLK5wYxFiSBdSWjEiKSWIdA4GQ0NhZXGWFJdIRaGTYwNBgtbJMeg9JZSQwkipBKlgbA0dGA8hpoYHworlRE", {1, 2, 3}},  // 50830
    {"jellyfish", "P1ThygvkSXKiFC_VGIeiJ5cwZkzoivQJOiMIxz9U6ojkVWePAvFOmLx5FUyJwzBqOHKMMIRwzpYcoTnyYjkTpinTMsZQWyROgxDGj0DpCdEmTJ8mA", {1, 2, 3}},  // 66490
    {"jellyfish", "P1xIqxzBLCnEJ4UcYc0X5DxzrPCcscQSnh4DhhbhKfEJ-YK8giRWozBRwjkEyPSFF8iQ8MoUn6RH0hfiES0KeGeE8YlWR4hPRGlxBjmGMEleITwzA", {1, 2, 3}},  // 74247
    {"hidden-quad", "P1yChhjJSKyeEsEz4YR5AxyhbiCWQU5lOlZK0D4LhPIMkYL5JwrlcmRIeQZQwj6TiHoVciLzI4ayVlrJSDEas8bE3wNgeAUUWS8BwrxWg4-Aw0QZCTkyErM", {1, 2, 3}},  // 49842
    {"hidden-quad", "P1yZkTJieA9A6CUQ5AwjwJSKbEUsi_IPCeElS1BRi7gnLsGJSMcCR2TpDJeiNQIYiWyh8TynRGNSL8gVyhwONToSugfAdAW2J8TokngE5WJ_Bq8D-FgOZT4EY", {1, 2, 3}},  // 81188
    {"hidden-quad", "P10hgXAuoJYoMYT7Y2xojUCC9GMFuBcixEtQoqjEtgvBeC5IYkI_lfK0VgpOaRjRCeiVMEpQLzaIw1j7FyWBqEcFQaC0MgpgaVOKhjBSUCMc2ClA", {1, 2, 3}},  // 136796
    {"hidden-quad", "P11dqDXyGhKNcJYY8B8H4Eqia_gVvWeh94voSL3PucM4tXxYkhJinFKPqVPUTYq0F2nleS0vQeoYxVoLnC2GlFdxagzGtsHQaHovwMawzErNpLKWglthaQyHBtnTaY", {1, 2, 3}},  // 148285
    {"als-xz", "P1X-T7lbMG6Mg7Z0RolbRKCmyE9l6K1xsjXGasxMIbYm4zwvjKPRuKZF6Sn6HwaWIleSYF8Cot4j3GYGM4L_I8R4nxPicc8gX0wskkngbDCPBMMcCY8SpgbJPROmaIj4E", {1, 2, 3}},  // 2
    {"als-xz", "P14HHgvQa2SZPhfCwMlg7SWGEGE9DcHkRwHHkGXo3RlYMRzYDhiUxCpgWKVBOHA-B8Do4mSwnhOBXEsa6GEUcMrZByyjg3AqcWHF-A8ZiwapBgvByegdEg", {1, 2, 3}},  // 11
    {"als-xz", "P10N4ThnyU_g5D2CprD2HGPs-YXzDuFbWSTGkJtIYiVgzgrlBbiHMUV8goa0n0ylrHGuMcE70YyovpjWGdIMkZR4h1COdXKK0Ms6OUGJkMoJ5V4on9DyH0Jcorg", {1, 2, 3}},  // 16
    {"als-xz", "P1kwSmjwiKdbgOBYUuCpzqycBQwfgfBuDFIo4UY0F4qJJZl8C4N4RJoRPwCUSmDOWeM1J4BiePI8mRNCIaFyFKqhgbMjGpNCbCUwLkVFSeXgvQEw", {1, 2, 3}},  // 24
    {"x-chain", "P1lSn0jjHWCGtMSeB8CmtP5CXSESnhOCfAV_AxqBeLFqOG8Y44xshiVflOCfM8xWxglqHkKnBfBpegxMrqXkHKsoZQRYxJibhC2A8oJ8Q6xDgPhHgfU8J4RMuliFQ", {3, 4, 5}},  // 48
    {"x-chain", "P1lW1DwPkCXofRKahkX4CryX8P5OioJYhRwphbEODMHaEXUTY0J0DpHSMS8hi4lxRXGOMkdQ-hVi8h5JbGGA59Q-l4j7D2Kv1OiKS-AWi8BOwmlqH0sq_sfIeU4I", {1, 2, 3}},  // 65
    {"x-chain", "P1zFuLQWiFqMkIKK7E0ohuDGDGJJ2IMKYYzAujgzMGYs1oZGUwZmhHMOct16LyFgvwC2OOw5U2bo1PBPgMsL9BgwKlpTUGMF8Iq4GUTYwVgyBKFHBeCcJQJYwxjM", {1, 2, 3}},  // 1121
    {"x-chain", "P1jwGjJkFCVbISsCUa81EMk2E8Jy7B2ChkKOeVBLQkmhI2IkZqIE15JWMYYwwMroLYnQPgQZnxGjmXIciuQocxSwKZCzAwspmfEeBsyq7g6F8I", {1, 2, 3}},  // 1252
    {"grouped-x-chain", "P1SxRqLSKGkcNYKW4DwVSfIivQEU_AcM0NpTYibHQMNRoxYZXwjhhZBbCSG2NUaQ21mvTcuEmPqak4JtLMWklOSK-kYS8NwLQXgeC6E8ZoydNSJdLUnpFOCeM4Tok", {1, 2, 3}},  // 107
    {"grouped-x-chain", "P1xitjGJWBfCKOgV4E9ITZQlyjsDJGWGNITzJoZTgynDgOXOGVM6ZzzCshiPMMOUFVYcwKTZgYgXQzDkPA2IVFYcy4nUxXg5JGDA-JczZpRwdBiHOGV86g", {1, 2, 3}},  // 170
    {"grouped-x-chain", "P1jmgUSwGrgNFfRGiI0MCyJYFkYi0RoTR0GBk5usYZX1D5DcPMego8ST4CqlgPivB-A9SwmtqHyG4Vehq8wwn0HAvBMxo5DS9BoHxK-iFuQqcB0EtsCRPIXAZQ", {1, 2, 3}},  // 555
    {"grouped-x-chain", "P1T4LLofQSnwPB7Ci4DxJWPwXkvBrYG4qjgVLg0auEpU6EFotBKaCwNDwaShXgiUanQOiJ6C0ExwSWhfKmxJY9qaEQhypHkaBiXA2UkFcibGU0NsZOg", {1, 2, 3}},  // 667
    {"xy-chain", "P1X-D7FbMGyMg7Z0RolbRKCmyE9h6CxhsDXGKJ2ENsTYZn4SjwTimQckp-h8ClOryCbwKi3iMYRMYwX8R4jxPifE4x5AvpBZJJPA2GEeCYY4Ex4FTA2CciZI0RHwI", {1, 2, 3}},  // 2
    {"xy-chain", "P1Y5BoKSbESXgpdFcgUxVExqLwC2CopkUMVYiokSm8BijFHgKJF9BUeCiUWVj8BJKmxP4DgmRPgTI5IQxRmpTIVCclGBkchcGV6BAvkjBlCmhNiJg", {1, 2, 3}},  // 33
    {"xy-chain", "P1wwjEthidiNCdiCPDEOGElk8OYUgoShwxPlDCi-SIUE8OMbBj0LkldTpnDMkdB4grkFOadHKHieEaBk4JiHIi-YFp8IopYh4xxnHHEUo5-CK4Uwqi", {1, 2, 3}},  // 43
    {"xy-chain", "P14gqvuDMHEJtgMJeAj0St4GSfRDGlMKbIn2gmhsjDGUGMSIzwZIxJoheBTMGRGNEYk1JmTIiFCuwFJ5-qZcyJxhPZFGwOUdhyRsHhGwV1lMOZVRXwxkXJEaA", {1, 2, 3}},  // 47
    {"nice-loop", "P1X-T7lbMG6Mg7Z0RolbRKCmyE9l6K1xsDXGKJ2ENsTcZn4yjwTimQekp-h8ClOryCbwKi3iMYZgYzgv4jxHifE-JxjyBfSCySSeBsMI8EwxwJjwKmBsk9EyRoiPgQ", {1, 2, 3}},  // 2
    {"nice-loop", "P1zhnDuH8Pcra44CvOj3TuHOeMY44LlDOirC_sPIaw4JtCjoC63CE9IZI0hhziiPEEuNMYKjzxnDPDGmNNLZKQQxpjRVfCMSOBYWMGcg5AlOpgzLE-WNITaRgTwS", {1, 2, 3}},  // 7
    {"nice-loop", "P14HHgvQa2SZPBfCwMlg7SWGEGE9DcHkRwHHkGXg3RlYMRzYDhiUxCpgWKVBOHA-B8Do4mSwnhKBXEsa6GEUcMrRYYRwbgVOLDi_AeMxYNUgwVg5PQOiQ", {1, 2, 3}},  // 11
    {"nice-loop", "P1wjgtNHhWSupLcDwrodLgqeBlfJeDQ0fg_JuDlNhR6DRjQXiowphjBi-DcG8Mk0Yn4BKJTBnLPGas8Ex4KPI8mTNHIaHyVgxVDA2ZGNyaG2EpgXI6KmDsncH6Um", {1, 3, 4}},  // 24
    {"forcing-chain", "P1wjgtNHhWSspLcDwrodLgqeBlfJeDQ0fg_JuDlNhR6DRjQXiowphjBi-DcG8Mk0Yn4BKJTBnLPGas8Ex4KPI8mTNDIaHyVgxVDA2ZGNyaE2EpgXIqKmDsncF6Um", {1, 2, 3}},  // 24
    {"forcing-chain", "P19oqvuDuH0NqbAYS9ByDVK3kdMT6IY0phTZE-0E0NmYYyoxmRGeDJGZPEL9IUzBkRjZG5NSbkzIhQrsRSefqnXMidYT2RRsjlHYe0bB6R8FdZTDmVUV8sZVyRGg", {1, 2, 3}},  // 47
    {"forcing-chain", "P18D8HIK0vE-IcDTWXU7D0DsPgPAqq8BjR4lxOZLCeIpEexcGVY4FkRLFE3ImPQeIU0FgPBKCmhtgJ6KyJ6H8MvQfofRXW0D4H4OQ-hpzbY0TpFRbIaugtB7AjQ", {1, 2, 3}},  // 106
    {"forcing-chain", "P1SxRqLSKGkcNYKW4DwVSfIivQEU_AcI0NhTYibHQMNRoxYZXwjhhZBbCSGWNUaQ21mvTcuEmOqak4JtLMWklOSK6kYS8NwLQXgeC6E8ZoydNSJdLUnpFOCeM4Tok", {1, 2, 3}},  // 107
    {"dynamic-forcing-chain", "P19oqvuDuH0NqbAYS9hzDVK3kdMT6IY0phTZE-0E0NmY8zoxmRGeDJGbPWL9sUzBkRjZG7NSbkzIhQrsRSefqnXNmdYT2RRsjlHYe0bJ6R8FdZTDmVUV8sZVyRGg", {1, 2, 3}},  // 47
    {"dynamic-forcing-chain", "P1xMpKhmTIWomNBYihSx1jhiBbDWJ8BwI48w1iqLDSGDV8O5Z2xomPRsmDUcGrp4JgiixbiHBvCfEKT6NwHwORLhPCpkU0eRrYz5jxJKXAasWIcRwrYDkQ", {1, 2, 3}},  // 578
    {"dynamic-forcing-chain", "P1YmzB-DMC6vkPYaoUxQtinxPoV0kNVZq3SpsnUK2oNVJcr53ivhK3mfNTcr5X3tHpPUeM8a0V4tTpeS1vgp-Kz1ivNey0Nk6w0xNirla2i8FqegS9RljhCOSJk1-MMA", {1, 2, 3}},  // 586
    {"dynamic-forcing-chain", "P1RVQSwvjXE2FsaZCzHiFXC2tNzZWQWzFJyDgXoGMlboyziRdHrPGc2dMz4hkHBKyeGdlZa2xlhHEnEOsL5s64xgvg6XIeGcsURwZgngsPEeOJcMTXTUwZOjwzplGTA", {1, 2, 3}},  // 887
};

}  // namespace

std::span<const Entry> Table() { return kTable; }

}  // namespace practice
