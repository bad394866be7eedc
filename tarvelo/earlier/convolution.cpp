// One coefficient of a product of polynomials, in the version that names coefficients by their position from 1.
#include "tarvelo/convolution.hpp"

#include "console/input.hpp"
#include "tarvelo/demos.hpp"

using namespace NTL;
using std::cout, std::endl;

void convolution_demo() {
  print_convolution_title();
  cout << "Pocita koeficienty pri zadanom stupni polynomu ktory vznikne nasobenim:\n"
          "c(x) = d(x) * g(x)\n"
          "c(i) = SUM (0 - (n-1)) g(i-k)*d(k)\n"
          "zadaj polynomy v tvare  [a1 a2 ... an]  =  a1 + a2x + . . . + anx^(n-1)\n";
  const auto g = ask_list<ZZX>("zadaj g \n");
  const auto d = ask_list<ZZX>("zadaj d \n");
  cout << "g= " << g << "\nd= " << d << endl;
  // This is the exponent itself, counted from 0, although the coefficients are labelled from 1
  // below.
  const int degree = ask_integer<int>("zadaj stupen premennej pre vypocet koeficientu: \n");

  // A degree that is negative or above deg(g) + deg(d) has no terms, and then nothing is printed,
  // not even a zero.
  for (const auto& [j, k, temp, result] : convolution_terms(g, d, degree)) {
    // Only the labels are shifted: the product of g[1] and d[0] is shown as g(2) and d(1).
    cout << "g(" << j + 1 << ") = " << g[j] << "      d(" << k + 1 << ") = " << d[k] << endl;
    cout << "temp = g(i-k) * d(k) =  " << temp << endl;
    cout << "result = result + temp = " << result << '\n' << endl;
  }
}
